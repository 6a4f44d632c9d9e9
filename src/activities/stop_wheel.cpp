/*
 * Toggles a wheel between standing still and a fixed speed on each tap, with is_stop remembering
 * which comes next.
 */
#include "activities/stop_wheel.h"

#include "ambient/wheel_rotator.h"
#include "core/camera_controller.h"
#include "core/sound_manager.h"
#include "platform/object/find.h"

namespace {

constexpr float kRestartSpeed = 720;  // degrees per second, whatever the wheel turned at before

}  // namespace

void Stop_wheel::Fields(FieldVisitor& v) {
  Activity::Fields(v);
  v("main_obj", main_obj);
  v("is_stop", is_stop);
}

void Stop_wheel::Start() { main_obj = FindObjectOfType<wheel_rotator>(); }

void Stop_wheel::StartActivity() {
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(sound->buttonClick);
  CameraController::stop = true;
  // Reads is_stop as the previous tap left it, false giving 0 and true giving 720, so the flip has
  // to come after.
  if (wheel_rotator* wheel = main_obj.Get()) wheel->speed = is_stop ? kRestartSpeed : 0;
  is_stop = !is_stop;
}

void Stop_wheel::StopActivity() { CameraController::stop = false; }
