/*
 * Checks how glasses move in a room when nobody wears them: loose ones tween to the world origin,
 * carried ones follow the finger, and ones let go on a free eye point become its child. The
 * fixture opens the scene and runs one frame before each test body, and the table-driven test
 * calls Restart before each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feeding_fixture.h"
#include "platform/tween/tween_manager.h"
#include "platform/world/world.h"

namespace {

using feeding_test::PathOf;

constexpr float kNear = 0.03f;  // world units: the finger lands on whole pixels
const Vec3 kWornAt{-3, 1.3f, 0};

class Glasses : public feeding_test::Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("face_room");
    tw->StepFrames(1);
  }
  // Counts the active tweens of the whole world, so a tween on any other object in the room would
  // change these counts too.
  size_t Tweens() { return tw->world().tweens().activeCount(); }
};

TEST_F(Glasses, LooseGlassesDriftToTheOriginInOneSecondOneMoveAtATimeWhileWornOnesStay) {
  tw->StepSeconds(0.5f);
  const Vec3 halfway = At("Glasses");
  // The bounds leave out both ends of the way from (3, 2) to (0, 0), so they hold for any easing.
  EXPECT_GT(halfway.x, 0.1f);
  EXPECT_LT(halfway.x, 2.9f);
  EXPECT_GT(halfway.y, 0.05f);
  EXPECT_LT(halfway.y, 1.95f);
  EXPECT_EQ(Tweens(), 1u);  // one drift, not one more every frame

  // 0.5 + 0.55 = 1.05 s, just past the one-second drift.
  tw->StepSeconds(0.55f);
  EXPECT_EQ(At("Glasses"), Vec3(0, 0, 0));
  tw->StepSeconds(1);
  EXPECT_EQ(At("Glasses"), Vec3(0, 0, 0));
  EXPECT_EQ(Tweens(), 0u);
  EXPECT_EQ(At("Face/EyeArea/P0/Worn Glasses"), kWornAt);
}

TEST_F(Glasses, CarriedGlassesFollowTheFingerAndDriftOnlyWhenLetGoLoose) {
  struct Case {
    const char* what;
    Vec2 letGoAt;
    const char* parent;  // "" for loose
    Vec3 endsAt;
  };
  const std::vector<Case> cases = {
      {"worn: onto the face's free eye point", {-2.7f, 1.3f}, "Face/EyeArea/P1", {-2.7f, 1.3f, 0}},
      {"let go in mid-air", {5, 3}, "", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameObject* glasses = Find("Glasses");
    tw->FingerDown(WorldPoint{3, 2});
    tw->StepFrames(1);
    const Vec3 taken = At("Glasses");  // a frame's drift from (3, 2): the finger keeps that offset
    for (int i = 1; i <= 60; ++i) {    // a slow second's carry to (5, 3), the finger held all along
      tw->FingerMoveTo(WorldPoint{3 + 2 * i / 60.0f, 2 + i / 60.0f});
      tw->StepFrames(1);
    }
    EXPECT_NEAR(At("Glasses").x, taken.x + 2, kNear);
    EXPECT_NEAR(At("Glasses").y, taken.y + 1, kNear);

    tw->FingerMoveTo(WorldPoint{c.letGoAt.x, c.letGoAt.y});
    tw->StepFrames(1);
    tw->FingerUp();
    tw->StepSeconds(0.1f);
    // Longer than a whole drift, so loose glasses have arrived and their tween has ended.
    tw->StepSeconds(1.5f);
    EXPECT_EQ(PathOf(glasses->transform()->parent()), c.parent);
    EXPECT_NEAR(At("Glasses").x, c.endsAt.x, kNear);
    EXPECT_NEAR(At("Glasses").y, c.endsAt.y, kNear);
    EXPECT_EQ(Tweens(), 0u);
  }
}

}  // namespace
