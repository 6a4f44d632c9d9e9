/*
 * Drives two clock hands from angles held in the component: Start takes them from the hands as
 * placed, Update writes them out and then advances them, and a tap flips which speed Update uses.
 * A change of speed leaves the angles alone, so the hands do not jump.
 */
#include "activities/clock_script.h"

#include "core/camera_controller.h"
#include "core/sound_manager.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/time/time.h"

namespace {

constexpr float kHourHandFraction = 12;  // the hour hand turns this many times slower

}  // namespace

void ClockScript::Fields(FieldVisitor& v) {
  Activity::Fields(v);
  v("hourHand", hourHand);
  v("minuteHand", minuteHand);
  v("minuteHandSpeed", minuteHandSpeed);
  v("increaseSpeed", increaseSpeed);
  v("stop", stop);
  v("touchCount", touchCount);
  v("z1", z1);
  v("z2", z2);
}

void ClockScript::Start() {
  stop = false;
  touchCount = false;
  if (GameObject* minute = minuteHand.Get()) z1 = minute->transform()->rotation();
  if (GameObject* hour = hourHand.Get()) z2 = hour->transform()->rotation();
}

void ClockScript::Update() {
  if (stop) return;
  // Written before advancing, so the first frame shows the hands as they were placed.
  if (GameObject* minute = minuteHand.Get()) minute->transform()->SetRotation(z1);
  if (GameObject* hour = hourHand.Get()) hour->transform()->SetRotation(z2);
  const float s = touchCount ? increaseSpeed : minuteHandSpeed;
  const float dt = Time::deltaTime();
  // At 60 degrees per second and a 0.5 s frame, the minute hand's angle falls by 30 and the hour
  // hand's by 2.5.
  z1 -= s * dt;
  z2 -= s / kHourHandFraction * dt;
}

void ClockScript::StartActivity() {
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(sound->buttonClick);
  touchCount = !touchCount;
  CameraController::stop = true;
}

void ClockScript::StopActivity() { CameraController::stop = false; }
