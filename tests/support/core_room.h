#pragma once
// The interaction core's fixture room (tests/data/core/room/room.json): a floor and a table tagged
// "Ground", a plate with three points, a shelf without points, a trash area that swallows and gives
// back, a stand-in character with a hand area, a background wider than the screen, a UI button and
// a sort-order manager listing the ground objects. RoomWorldOptions() opens worlds on its assets
// with the core's components and the stand-in character registered.

#include "core/interactable.h"
#include "platform/testing/test_world.h"

class ComponentRegistry;

namespace core_room {

// Stands in for the characters' own component until they exist: an Interactable found by the
// type name "CharacterManager", with the base drop resolution.
class CharacterManager : public Interactable {
  PLAYHOUSE_COMPONENT(CharacterManager)
};

void RegisterRoomComponents(ComponentRegistry& registry);
TestWorldOptions RoomWorldOptions();
// The fixture room's file name inside its assets folder.
inline constexpr const char* kRoomScene = "room.json";

}  // namespace core_room
