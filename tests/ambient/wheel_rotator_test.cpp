#include "ambient/wheel_rotator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ambient_room.h"
#include "platform/physics/rigidbody_2d.h"

namespace {

using ambient_test::kFrame;

class Wheels : public ambient_test::Room {
 public:
  // Degrees the object at `path` turns in `seconds`, summed frame by frame (each frame's turn is
  // far below half a turn, so the wrap of the angle never hides one).
  float Turn(const char* path, float seconds) {
    Transform* t = Find(path)->transform();
    float total = 0;
    for (int frames = static_cast<int>(std::lround(seconds / kFrame)); frames > 0; --frames) {
      const float before = t->rotation();
      tw->StepFrames(1);
      total += std::remainder(t->rotation() - before, 360.0f);
    }
    return total;
  }
};

// Two discs spin at 720 degrees a second and a crate lands on each. The free one is slowed for
// good by the blow; the one with a wheel_rotator turns on at its speed, its body given `speed`
// again every frame.
TEST_F(Wheels, TheWheelTurnsAtItsSpeedEveryFrameAndACollisionDoesNotSlowIt) {
  Open("wheels.json");
  auto* driven = Get<Rigidbody2D>("Driven Wheel");
  const float crateFrom = Find("Driven Crate")->transform()->position().y;
  for (int frame = 0; frame < 90; ++frame) {  // the crates land in the first half second
    tw->StepFrames(1);
    ASSERT_FLOAT_EQ(driven->angularVelocity, 720) << "frame " << frame;
  }
  EXPECT_LT(Find("Driven Crate")->transform()->position().y, crateFrom - 0.5f) << "the crate has fallen";
  const float freeSpeed = Get<Rigidbody2D>("Free Wheel")->angularVelocity;
  EXPECT_LT(freeSpeed, 720 - 50) << "the blow really does slow a wheel left to itself";

  // From the blow on: over the next second the driven wheel turns its full 720 degrees.
  EXPECT_NEAR(Turn("Driven Wheel", 1), 720, 720 * 0.02f);
}

// The wheel stop prop only writes `speed`: 0 halts the wheel, 720 sets it turning again.
TEST_F(Wheels, WritingTheSpeedStopsAndRestartsTheWheel) {
  Open("wheels.json");
  auto* rotator = Get<wheel_rotator>("Quiet Wheel");
  tw->StepFrames(2);
  struct Case {
    float speed;
    float degreesInHalfASecond;
  };
  for (const Case c : {Case{0, 0}, Case{720, 360}, Case{0, 0}, Case{-360, -180}}) {
    SCOPED_TRACE(c.speed);
    rotator->speed = c.speed;
    tw->StepFrames(1);  // the body takes the new speed in this frame's update, turns from the next
    EXPECT_NEAR(Turn("Quiet Wheel", 0.5f), c.degreesInHalfASecond, 1);
  }
}

}  // namespace
