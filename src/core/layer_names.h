#pragma once
// The sorting layers and physics layers the game's code names, spelled as the project settings
// spell them (back to front for sorting layers; a physics layer is its index in that list).

namespace sorting_layers {

inline constexpr const char* Default = "Default";               // scenery, and things at rest in a point
inline constexpr const char* DefaultLayer = "Default_Layer";    // things standing on ground, by the depth rule
inline constexpr const char* CharacterLayer = "Character_Layer";
inline constexpr const char* DragLayer = "Drag_Layer";          // what the finger carries, over everything

}  // namespace sorting_layers

namespace physics_layers {

inline constexpr const char* InteractableObject = "InteractableObject";  // what the finger may pick up
inline constexpr const char* TappableObject = "TappableObject";          // what a tap sets going

}  // namespace physics_layers
