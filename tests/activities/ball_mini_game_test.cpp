// A ball that jumps in place when the room's button (bound to its activity) is pressed.

#include <gtest/gtest.h>

#include <algorithm>

#include "animated_props_fixture.h"
#include "core/camera_controller.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider_2d.h"
#include "platform/object/transform.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/rect_transform.h"

namespace {

using animated_props_test::Room;

constexpr const char* kBounce = "sounds/bounce.wav";

class Ball : public Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("ball_room");
  }
  void PressJump() {
    const Rect r = Find("Canvas/Jump")->GetComponent<RectTransform>()->screenRect();
    tw->Tap(ScreenPoint{r.x + r.width / 2, r.y + r.height / 2});
  }
  bool PartsOn() {
    GameObject* ball = Find("Ball");
    const bool collider = ball->GetComponent<Collider2D>()->enabled();
    EXPECT_EQ(ball->GetComponent<Animator>()->enabled(), collider);
    return collider;
  }
};

TEST_F(Ball, OneJumpTwoHighInASecondBackToWhereItWas) {
  const Vec2 home = At("Ball");
  ASSERT_TRUE(PartsOn());
  PressJump();
  EXPECT_EQ(OneShots(kBounce), 1);
  EXPECT_TRUE(CameraController::stop);
  EXPECT_FALSE(PartsOn());  // nothing takes the ball while it is in the air

  float top = home.y;
  for (int frame = 0; frame < 20; ++frame) {
    tw->StepFrames(1);
    top = std::max(top, At("Ball").y);
    EXPECT_NEAR(At("Ball").x, home.x, 1e-4f);
  }
  // Pressed again in the air: the jump goes on to where it took off, 1 s after it began.
  PressJump();
  EXPECT_EQ(OneShots(kBounce), 1);
  for (int frame = 0; frame < 30; ++frame) {
    tw->StepFrames(1);
    top = std::max(top, At("Ball").y);
  }
  EXPECT_NEAR(top, home.y + 2, 0.05f);
  EXPECT_FALSE(PartsOn());
  tw->StepSeconds(0.2f);
  EXPECT_NEAR(At("Ball").x, home.x, 1e-4f);
  EXPECT_NEAR(At("Ball").y, home.y, 1e-4f);
  EXPECT_TRUE(PartsOn());

  // And again from the ground.
  PressJump();
  EXPECT_EQ(OneShots(kBounce), 2);
  tw->StepSeconds(0.3f);
  EXPECT_GT(At("Ball").y, home.y + 1);
}

TEST_F(Ball, ABallStillFallingLandsFirstAndJumpsFromTheGround) {
  const Vec2 start = At("Ball");
  const float floor = start.y - 2;
  DOMoveY(Find("Ball")->transform(), floor, 0.5f);  // as a drop lets it fall
  tw->StepSeconds(0.1f);
  PressJump();
  EXPECT_EQ(OneShots(kBounce), 1);
  float top = At("Ball").y;
  for (int frame = 0; frame < 80; ++frame) {
    tw->StepFrames(1);
    top = std::max(top, At("Ball").y);
  }
  EXPECT_NEAR(top, floor + 2, 0.05f) << "the fall ended at once, and the jump went up from the ground";
  EXPECT_NEAR(At("Ball").x, start.x, 1e-4f);
  EXPECT_NEAR(At("Ball").y, floor, 1e-4f) << "not left hanging where the fall was";
  EXPECT_TRUE(PartsOn());
}

}  // namespace
