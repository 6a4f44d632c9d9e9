#pragma once
// A pet bowl. A bag of food (tag "cat_food") touching it is taken from the finger, turned upside
// down over the bowl and emptied: the food (the bag's child 0) slides down into the bowl and
// stays there; the bag is flown to the room's bag place and handed to drop resolution there.
// The bowl is filled once per visit: its collider goes off at the first bag.

#include "platform/object/component.h"
#include "platform/object/handle.h"

class Routine;

class cat_food : public Component {
  PLAYHOUSE_COMPONENT(cat_food)

 public:
  void OnCollisionEnter2D(const Collision2D& collision) override;

  // The pour; `tmp` is the bag.
  Routine PutSeed(Ref<GameObject> tmp);
};
