// The shipped sandbox scene, played headless: it opens, and its ball falls and comes to rest on
// the floor.

#include <gtest/gtest.h>

#include "platform/object/transform.h"
#include "platform/testing/test_world.h"

namespace {

TEST(SandboxTest, TheBallFallsOntoTheFloorAndStays) {
  TestWorld tw;
  ASSERT_TRUE(tw.LoadScene("sandbox")) << tw.loadErrors();
  GameObject* ball = tw.Find("Ball");
  ASSERT_NE(ball, nullptr);
  const float startY = ball->transform()->position().y;
  tw.StepSeconds(3);
  // Floor top: its centre -4.2 plus half its collider's 0.6; the ball's radius is 0.5.
  EXPECT_NEAR(ball->transform()->position().y, -4.2f + 0.3f + 0.5f, 0.05f);
  EXPECT_LT(ball->transform()->position().y, startY - 6);
  for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace
