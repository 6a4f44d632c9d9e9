#pragma once
// The scene names the game's code opens or asks about, spelled as the project's scene catalogue
// spells them. The numbered scenes are the ones a scene change reaches through the loading screen,
// by their number.

namespace scene_names {

inline constexpr const char* Splash = "Splash";
inline constexpr const char* MainMenu = "0-Main Menu";
inline constexpr const char* Selection = "1-Selection";
inline constexpr const char* Kitchen = "2-Kitchen";
inline constexpr const char* Bedroom = "3-Bedroom";
inline constexpr const char* Lounge = "4-Lounge";
inline constexpr const char* Rooftop = "5-Rooftop";
inline constexpr const char* Yard = "6-yard";
inline constexpr const char* Loading = "LoadingScene";

inline constexpr int kNumberedCount = 7;
// By scene number: 0 the main menu, 1 the selection, 2 to 6 the rooms.
inline constexpr const char* kNumbered[kNumberedCount] = {MainMenu, Selection, Kitchen, Bedroom, Lounge, Rooftop, Yard};

}  // namespace scene_names
