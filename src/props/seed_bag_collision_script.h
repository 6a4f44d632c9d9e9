#pragma once
// A seed bag for flower pots. Held against an empty pot (tag "flowerPot") while the player drags,
// it takes over from the finger, tips a seed over the pot, lets it fall in under gravity and goes
// home; the pot is seeded at the contact, and the watering can's animator starts to draw the
// player's eye to it. The bag's name ("1" to "5") chooses the pot's flower; its child 0 is the
// opening the seed falls from. One bag seeds several pots in turn.

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "props/pour_sequence.h"

class PlantPot;
class Routine;

class SeedBagCollisionScript : public Component {
  PLAYHOUSE_COMPONENT(SeedBagCollisionScript)

 public:
  void Fields(FieldVisitor& v) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  // The pour over the pot the contact seeded.
  Routine SeedInPot();

  // Configured.
  Ref<GameObject> WaterPot;      // the watering can; its animator goes on once a seed is in
  Ref<GameObject> Seed;          // the seed falling now
  Ref<GameObject> SeedTemplate;  // copied for each seed; it carries a 2D rigid body

 private:
  Ref<PlantPot> m_pot;  // the pot being seeded
  PourSequence m_pour;  // empty between pours
};
