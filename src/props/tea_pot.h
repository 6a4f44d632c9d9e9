#pragma once
// A teapot. Dragged against an empty glass (an object named "glass"), it takes over from the
// finger, flies to its pouring place, tilts, pours while the tea in the glass grows, tilts back
// and goes home; the glass is marked full at the contact. It pours once per visit: at home the
// component switches itself off and the teapot's rigid body goes, so it reports no more contacts.
// Against a full glass the drag ends and nothing is poured; anything else leaves the drag alone,
// and so does a glass carried against a teapot lying loose: only the teapot in the finger pours.

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "props/pour_sequence.h"

class ParticleSystem;
class Routine;

class TeaPot : public Component {
  PLAYHOUSE_COMPONENT(TeaPot)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  // 1 s after the pour ends: tilts back in 1 s, goes home and pours no more.
  void WaterDelay();

  // Configured.
  Ref<ParticleSystem> TeaPS;  // the stream, played while pouring, with the AudioSource on its object if any
  Ref<GameObject> Tea;        // the tea in the glass, grown to full size while pouring

 private:
  Routine Pour(Ref<GameObject> glass);
  Routine TiltBackAndGoHome();
  void PlayStream(bool on);

  PourSequence m_pour;  // empty until the pour and after it
};
