#pragma once
// A clock whose hands turn clockwise, the hour hand at a twelfth of the minute hand's speed; each
// tap switches the minute hand between its normal speed and a fast one. The hands' angles are kept
// here (z1, z2) and written to the hands every frame, so nothing else may turn them.

#include "core/activity.h"
#include "platform/object/handle.h"

class ClockScript : public Activity {
  PLAYHOUSE_COMPONENT(ClockScript)

 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // The click, the other speed, and the camera held for the touch.
  void StartActivity() override;
  void StopActivity() override;

  // Configured.
  Ref<GameObject> hourHand;
  Ref<GameObject> minuteHand;
  float minuteHandSpeed = 0;  // degrees per second, normal
  float increaseSpeed = 0;    // degrees per second, fast
  // Runtime state kept visible to content and scripts.
  bool stop = false;        // the hands stand still; cleared on Start, set by nothing
  bool touchCount = false;  // false: normal speed; true: fast. Cleared on Start
  float z1 = 0;             // the minute hand's angle, degrees
  float z2 = 0;             // the hour hand's angle, degrees
};
