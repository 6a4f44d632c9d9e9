// The button that stops the room's wheel and starts it again.

#include <gtest/gtest.h>

#include "activities/stop_wheel.h"
#include "ambient/wheel_rotator.h"
#include "animated_props_fixture.h"
#include "core/camera_controller.h"
#include "platform/physics/rigidbody_2d.h"

namespace {

using animated_props_test::Room;

class Wheel : public Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("wheel_room");
  }
  float Speed(const char* wheel) { return Find(wheel)->GetComponent<wheel_rotator>()->speed; }
  float AngularVelocity(const char* wheel) { return Find(wheel)->GetComponent<Rigidbody2D>()->angularVelocity; }
  // Degrees the wheel turns in `seconds` from now.
  float Turned(const char* wheel, float seconds) {
    const float before = Find(wheel)->transform()->rotation();
    tw->StepSeconds(seconds);
    return Find(wheel)->transform()->rotation() - before;
  }
};

TEST_F(Wheel, TheFirstTapStopsTheScenesFirstWheelTheNextSetsItTurningAt720) {
  EXPECT_NEAR(Turned("Wheel", 0.5f), 45, 2);
  struct Step {
    float speed;  // after this many taps
    bool stopped;
  };
  const Step steps[] = {{0, true}, {720, false}, {0, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.speed);
    tw->audio().Clear();
    PressOn("Stop Button");
    EXPECT_TRUE(CameraController::stop);
    Release();
    EXPECT_FALSE(CameraController::stop);
    EXPECT_EQ(OneShots(animated_props_test::kClick), 1);
    EXPECT_EQ(Find("Stop Button")->GetComponent<Stop_wheel>()->is_stop, step.stopped);
    EXPECT_EQ(Speed("Wheel"), step.speed);
    tw->StepFrames(2);
    // The wheel's body follows the speed, and the wheel turns by it.
    EXPECT_FLOAT_EQ(AngularVelocity("Wheel"), step.speed);
    EXPECT_NEAR(Turned("Wheel", 0.25f), step.speed * 0.25f, 2 + step.speed * 0.02f);
    // The other wheel is not the button's.
    EXPECT_EQ(Speed("Other Wheel"), 45);
  }
}

}  // namespace
