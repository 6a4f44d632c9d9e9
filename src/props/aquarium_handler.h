#pragma once
// An aquarium. A bag of fish (tag "fish_bag") touching it is taken from the finger, turned upside
// down over the tank and emptied: the fish (the bag's child 0) sinks to the water and shrinks
// away; the bag is flown to the room's bag place and handed to drop resolution there, the fish
// back inside it at scale 0. The aquarium feeds once per visit: its collider goes off at the
// first bag.

#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"

class Routine;

class aquarium_handler : public Component {
  PLAYHOUSE_COMPONENT(aquarium_handler)

 public:
  void OnCollisionEnter2D(const Collision2D& collision) override;

  // The pour; `tmp` is the bag.
  Routine PutSeed(Ref<GameObject> tmp);
};
