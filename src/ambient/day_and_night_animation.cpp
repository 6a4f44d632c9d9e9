#include "ambient/day_and_night_animation.h"

#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_shortcuts.h"

void DayAndNightAnimation::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("dayBg", dayBg);
  v("nightBg", nightBg);
  v("sun", sun);
  v("moon", moon);
  v("lampLights", lampLights);
  v("starPS", starPS);
  v("delayTime", delayTime);
  v("fadeSpeed", fadeSpeed);
}

void DayAndNightAnimation::Methods(MethodVisitor& v) {
  v("EnableNightTime", this, &DayAndNightAnimation::EnableNightTime);
  v("EnableDayTime", this, &DayAndNightAnimation::EnableDayTime);
}

void DayAndNightAnimation::Start() { StartCoroutine(Halt()); }

Routine DayAndNightAnimation::Halt() {
  // One routine going round, rather than each round starting the next: the same waits, begun in
  // the same routine pass, without a routine frame per round.
  for (;;) {
    co_await WaitSeconds(delayTime);
    EnableNightTime();
    co_await WaitSeconds(delayTime);
    EnableDayTime();
  }
}

void DayAndNightAnimation::EnableNightTime() {
  FadeAll(dayBg, 0, false);
  FadeAll(nightBg, 1, true);
  Debug::Log("2");
  Debug::Log("3");
  FadeAll(lampLights, 1, false);
  isDayTime = false;
}

void DayAndNightAnimation::EnableDayTime() {
  Debug::Log("4");
  if (ParticleSystem* stars = starPS.Get()) stars->Stop();
  FadeAll(nightBg, 0, false);
  Debug::Log("5");
  FadeAll(dayBg, 1, false);
  Debug::Log("6");
  FadeAll(lampLights, 0, false);
  isDayTime = true;
}

void DayAndNightAnimation::FadeAll(const std::vector<Ref<GameObject>>& objects, float alpha, bool starsWhenDone) {
  const Ref<DayAndNightAnimation> self(this);
  for (const Ref<GameObject>& entry : objects) {
    GameObject* object = entry.Get();
    SpriteRenderer* sprite = object ? object->GetComponent<SpriteRenderer>() : nullptr;
    if (!sprite) continue;
    // A switch that comes before the last fade has ended (a delay shorter than a fade) takes the
    // sprite over: the older fade would otherwise finish on top of it, and a night fade finishing
    // after day began would bring the stars out in daylight.
    DOKill(sprite);
    Tween fade = DOFade(sprite, alpha, fadeSpeed);
    if (starsWhenDone)
      fade.OnComplete([self] {
        if (DayAndNightAnimation* me = self.Get())
          if (ParticleSystem* stars = me->starPS.Get()) stars->Play();
      });
  }
}
