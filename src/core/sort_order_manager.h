#pragma once
// One per room, on the main camera: renumbers every object standing on ground so that each lower
// object is drawn in front of each higher one, without two ground objects sharing an order.

#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/object/scene_singleton.h"

class SortOrderManager : public Component, public SceneSingleton<SortOrderManager> {
  PLAYHOUSE_COMPONENT(SortOrderManager)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;

  // From the highest ground object down to the lowest, each one's active sprites get a block of
  // consecutive orders directly above the previous one's; the highest keeps its own.
  void SortItems();

  std::vector<Ref<GameObject>> arrayOfInteractableObjects;  // configured: the room's ground objects
  std::vector<Ref<GameObject>> defaultLayerObjects;         // working list, empty between calls
  Ref<GameObject> temp;                                     // the sort's swap slot
  int highestSortOrder = 0;                                 // the running order of the last sort
};
