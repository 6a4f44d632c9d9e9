#pragma once
// A button that stops the room's turning wheel and starts it again: the first tap stops it, the
// next sets it turning at 720 degrees per second, and so on. The wheel is the scene's first
// wheel_rotator, found once before the first frame; the wheel applies the speed itself.

#include "core/activity.h"
#include "platform/object/handle.h"

class wheel_rotator;

class Stop_wheel : public Activity {
  PLAYHOUSE_COMPONENT(Stop_wheel)

 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;

  void StartActivity() override;
  void StopActivity() override;

  // Runtime state kept visible to content and scripts.
  Ref<wheel_rotator> main_obj;  // the wheel; replaced on Start by the scene's first wheel_rotator
  bool is_stop = false;         // the wheel has been stopped
};
