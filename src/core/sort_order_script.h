#pragma once
// Marks an object as touchable: the item mover picks, under the finger, the object whose sprites
// are drawn highest, as the player sees it on top.

#include "platform/object/component.h"

class SortOrderScript : public Component {
  PLAYHOUSE_COMPONENT(SortOrderScript)

 public:
  void Start() override;
  // The greatest order in layer among the sprite renderers of the object and its descendants,
  // inactive ones included; 0 when there are none.
  int GetHighestSortingOrder() const;
};
