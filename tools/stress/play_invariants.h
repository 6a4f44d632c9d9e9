#pragma once
// What random play holds a room to once a drop has settled: nothing a child let go of is lost.
// Shared by the rooms' tests and the stress player, so both judge a drop by the same rules.

#include <string>

class GameObject;
class Interactable;

namespace play_invariants {

// Under a character (held in a hand, worn on a head), at whatever depth.
bool OfACharacter(const GameObject& object);

// Why a settled draggable is lost, or "" when it is somewhere a drop may leave it: in the bar, in
// an area or a point, on ground or at home (a lid also where its slide off the jar left it, a
// coin in a money box's slot, a balloon where its last drag began);
// inside the room; not smaller than it started, unless a character holds it or it stands on
// ground at the size of its height; not left on the drag layer. Reads the open room's bounds.
std::string Lost(const Interactable& item);

}  // namespace play_invariants
