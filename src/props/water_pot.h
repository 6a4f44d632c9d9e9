#pragma once
// A watering can. Held against a seeded, unwatered pot (tag "flowerPot") while the player drags,
// it takes over from the finger, tilts over the pot and waters it, tilts back, goes home and has
// the pot show its flower. The pot is marked watered at the contact. The pour's two waits are
// delayed calls by name: WaterDelay 1.5 s after the water starts, Delay 1 s after that.

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "props/pour_sequence.h"

class ParticleSystem;
class Routine;

class WaterPot : public Component {
  PLAYHOUSE_COMPONENT(WaterPot)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  // The water stops; Delay follows in 1 s.
  void WaterDelay();
  // The can tilts back in 1 s, goes home and the pot shows its flower.
  void Delay();

  // Configured.
  Ref<ParticleSystem> WaterPS;  // the water stream
  Ref<GameObject> tmp;          // the pot being watered

 private:
  Routine MoveAndTilt();
  Routine TiltBackAndGoHome();

  PourSequence m_pour;  // empty between pours: the delayed calls then do nothing
};
