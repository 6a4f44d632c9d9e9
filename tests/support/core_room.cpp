#include "support/core_room.h"

#include "core/core_registry.h"
#include "platform/data/component_registry.h"

namespace core_room {

void RegisterRoomComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  registry.Add<CharacterManager>();
}

TestWorldOptions RoomWorldOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterRoomComponents;
  o.assetsDir = PLAYHOUSE_TEST_DATA "/core/room";
  return o;
}

}  // namespace core_room
