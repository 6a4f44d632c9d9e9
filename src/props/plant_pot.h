#pragma once
// A flower pot (tag "flowerPot"). A seed bag seeds it once and a watering can waters it once per
// visit (the bag's and the can's own components run those pours and set the flags); once watered
// the pot shows the flower that the seed bag's name chooses, and a burst where it appears.
// Its children 0 to 4 are the five flowers, hidden at scale 0 by the content.

#include "platform/object/component.h"
#include "platform/object/handle.h"

class ParticleSystem;

class PlantPot : public Component {
  PLAYHOUSE_COMPONENT(PlantPot)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;

  // The flower of `seedBag` grows to full size in 1 s; then the burst plays where it stands. A bag
  // named other than "1" to "5", or none, shows nothing.
  void ShowFlower();

  // Configured.
  Ref<ParticleSystem> EndPS;  // the burst where the flower appears
  bool isSeedIn = false;      // a seed has been put in
  bool isWaterIn = false;     // the pot has been watered
  Ref<GameObject> seedBag;    // the bag that seeded the pot
};
