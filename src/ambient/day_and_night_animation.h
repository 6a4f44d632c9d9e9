#pragma once
// Day and night in turn, without end: after `delayTime` seconds the day backgrounds fade out while
// the night backgrounds and the lamp lights fade in and the stars come out; `delayTime` seconds
// later day returns, and so on. Every fade changes only the sprites' alpha.

#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/time/routine.h"

class ParticleSystem;
class SpriteRenderer;

class DayAndNightAnimation : public Component {
  PLAYHOUSE_COMPONENT(DayAndNightAnimation)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;

  // Fades to night; the stars start only as the night backgrounds finish fading in.
  void EnableNightTime();
  // Fades to day; the stars stop at once.
  void EnableDayTime();

  // Configured.
  std::vector<Ref<GameObject>> dayBg;       // each with a sprite renderer
  std::vector<Ref<GameObject>> nightBg;     // each with a sprite renderer
  Ref<GameObject> sun;                      // not used by any operation
  Ref<GameObject> moon;                     // not used by any operation
  std::vector<Ref<GameObject>> lampLights;  // glows shown at night, each with a sprite renderer
  Ref<ParticleSystem> starPS;               // played at night
  float delayTime = 0;                      // seconds each of day and night lasts before the switch begins
  float fadeSpeed = 0;                      // seconds of every fade

  // Class-level: true at program start, false once night was switched on, true again after day.
  // Kept across scene loads; a new run starts with day.
  static inline bool isDayTime = true;

 private:
  // Day for delayTime, EnableNightTime, night for delayTime, EnableDayTime, again.
  Routine Halt();
  void FadeAll(const std::vector<Ref<GameObject>>& objects, float alpha, bool starsWhenDone);
};
