// The clock's hands, and the tap that switches the minute hand between its two speeds.

#include <gtest/gtest.h>

#include "activities/clock_script.h"
#include "animated_props_fixture.h"
#include "core/camera_controller.h"
#include "support/allocation_counter.h"

namespace {

using animated_props_test::Room;

class Clock : public Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("clock_room");
  }
  float Minute() { return Find("Clock/Minute")->transform()->rotation(); }
  float Hour() { return Find("Clock/Hour")->transform()->rotation(); }
};

TEST_F(Clock, TheHandsTurnClockwiseTheHourHandATwelfthAsFastFromWhereTheyStood) {
  EXPECT_NEAR(Minute(), 90, 1e-3f);  // the first frame writes the angles it read
  EXPECT_NEAR(Hour(), 0, 1e-3f);
  tw->StepFrames(30);  // the room's first frames settle in
  const float m0 = Minute(), h0 = Hour();
  CountAllocations count;
  tw->StepSeconds(1);
  EXPECT_EQ(count.count(), 0u);  // a clock's frames allocate nothing
  EXPECT_NEAR(m0 - Minute(), 30, 0.6f);
  EXPECT_NEAR(h0 - Hour(), 2.5f, 0.05f);
}

TEST_F(Clock, EachTapSwitchesBetweenTheNormalAndTheFastSpeed) {
  struct Step {
    float minutePerSecond;  // after this many taps
    bool fast;
  };
  const Step steps[] = {{30, false}, {360, true}, {30, false}, {360, true}};
  for (int taps = 0; taps < 4; ++taps) {
    SCOPED_TRACE(taps);
    if (taps > 0) {
      tw->audio().Clear();
      PressOn("Clock");
      EXPECT_TRUE(CameraController::stop);
      Release();
      EXPECT_FALSE(CameraController::stop);
      EXPECT_EQ(OneShots(animated_props_test::kClick), 1);
    }
    EXPECT_EQ(Find("Clock")->GetComponent<ClockScript>()->touchCount, steps[taps].fast);
    const float m0 = Minute(), h0 = Hour();
    tw->StepSeconds(0.5f);
    const float want = steps[taps].minutePerSecond * 0.5f;
    EXPECT_NEAR(m0 - Minute(), want, want * 0.05f);
    EXPECT_NEAR(h0 - Hour(), want / 12, want / 12 * 0.05f);
  }
}

}  // namespace
