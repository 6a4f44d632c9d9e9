// Feeding the pets: a bag of fish held against the aquarium and a bag of food held against the
// bowl are emptied there and dropped from the bag place. Driven by a finger and real contacts;
// timings at the default game speed.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/camera_controller.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "props/pouring_room.h"

namespace {

using pouring::kArrived;
using pouring::kFrameSlack;
using pouring::kNear;

// Where the finger ends its slide. A bag that nothing takes comes to rest with its own position
// here, which the second-bag test checks.
constexpr Vec2 kAquariumSide{-2.5f, 0.6f};
constexpr Vec2 kBowlTop{3, 0.1f};
// The bag lets go here and then falls straight down: the tests expect x to stay at 6.75 while y
// goes from −1.8 to the floor.
constexpr Vec2 kBagPlace{6.75f, -1.8f};
constexpr float kFloorY = -4.5f;  // a fall ends at the ground object's height

// The same angle, whichever way round it is written.
bool SameAngle(float a, float b) {
  // Both ends of the remainder count as equal: 180 against −180 differs by 360 and gives 0, while
  // 179.995 against −180 differs by 359.995, which only the second test below accepts.
  const float d = std::fmod(std::abs(a - b), 360.0f);
  return d < 0.01f || d > 359.99f;
}

class Pets : public pouring::Room {
 public:
  // Room::SetUp must run first, since it creates the world that Open loads the scene into.
  void SetUp() override {
    Room::SetUp();
    Open("pets");
  }
  bool ColliderOn(const std::string& path) { return Get<Collider2D>(path)->enabled(); }
};

// Each stage is timed from the frame the bag was taken: above the water at 0.5 s, upside down at 1
// s, fish out at 2 s, at the bag place at 3 s.
TEST_F(Pets, AFishBagIsEmptiedIntoTheAquariumInThreeSecondsAndDroppedWithItsFishHidden) {
  // Switched off beforehand so that finding it enabled at the end proves the pour turned it back
  // on.
  Get<CameraController>("Main Camera")->SetEnabled(false);
  GameObject* bag = Find("Fish Bag");
  Transform* fish = Find("Fish Bag/Fish")->transform();

  const double taken = SlideAndHold("Fish Bag", kAquariumSide);
  ASSERT_GE(taken, 0) << "the aquarium never took the bag";
  EXPECT_TRUE(tw->log().Contains("Collided With Aquarium"));
  EXPECT_FALSE(ColliderOn("Aquarium"));
  EXPECT_FALSE(ColliderOn("Fish Bag"));
  // The scale floor is 1 for as long as the bag pours; it is back at 0.6 once the bag has been
  // dropped.
  EXPECT_EQ(ItemMover::instance->minScaling, 1);
  EXPECT_FLOAT_EQ(bag->transform()->localScale.x, 1);
  Lift();

  // The 0.4 s slide runs to its end even after the bag is taken, and Lift adds a frame, so about
  // 0.42 s at most has passed here, still short of the 0.5 s being measured. A StepUntil that
  // times out returns −1, which fails the check below as well.
  const double over = StepUntil([&] { return Near("Fish Bag", {-2 - 0.9f, 0.6f + 2}, kArrived); }, 2);
  EXPECT_NEAR(over - taken, 0.5, kFrameSlack);
  const double upsideDown = StepUntil([&] { return SameAngle(bag->transform()->rotation(), -180); }, 2);
  EXPECT_NEAR(upsideDown - taken, 1.0, kFrameSlack);
  const double out = StepUntil([&] { return fish->parent() == nullptr; }, 2);
  EXPECT_NEAR(out - taken, 2.0, kFrameSlack);

  const double arrived = StepUntil([&] { return Near("Fish Bag", kBagPlace, kArrived); }, 2);
  EXPECT_NEAR(arrived - taken, 3.0, kFrameSlack);
  // The fish sank to the water and shrank away meanwhile.
  EXPECT_NEAR(fish->position().y, 1.25f, kNear);
  EXPECT_NEAR(fish->localScale.x, 0, 0.01f);
  // What the pour changed is checked one frame after the bag arrives, not in the arrival frame
  // itself.
  tw->StepFrames(1);
  EXPECT_TRUE(Get<CameraController>("Main Camera")->enabled());
  EXPECT_EQ(bag->GetComponent<SpriteRenderer>()->sortingOrder, 2);
  EXPECT_TRUE(ColliderOn("Fish Bag"));
  EXPECT_FLOAT_EQ(ItemMover::instance->minScaling, 0.6f);
  EXPECT_EQ(fish->parent(), bag->transform()) << "back in the bag";

  tw->StepSeconds(1);
  EXPECT_NEAR(At("Fish Bag").x, kBagPlace.x, kNear);
  EXPECT_NEAR(At("Fish Bag").y, kFloorY, kNear);
  EXPECT_TRUE(bag->GetComponent<Interactable>()->isOnGround);
  EXPECT_EQ(fish->parent(), bag->transform());
  // Exactly zero, not just near: the fish is back under the bag but must not show.
  EXPECT_EQ(fish->localScale.x, 0);
  EXPECT_EQ(fish->localScale.y, 0);
  EXPECT_FALSE(ColliderOn("Aquarium")) << "fed once per visit";
}

TEST_F(Pets, ASecondFishBagFindsTheAquariumClosedAndStaysInTheFinger) {
  ASSERT_GE(SlideAndHold("Fish Bag", kAquariumSide), 0);
  Lift();
  // Long enough for the first bag's 3 s pour and its fall.
  tw->StepSeconds(4);
  // The first bag logged its own collision, which would otherwise fail the check that nothing was
  // hit.
  tw->log().Clear();

  GameObject* second = Find("Second Fish Bag");
  EXPECT_LT(SlideAndHold("Second Fish Bag", kAquariumSide), 0);
  EXPECT_EQ(ItemMover::selectedItem.Get(), second);
  EXPECT_FALSE(tw->log().Contains("Collided With"));
  tw->StepSeconds(1);
  EXPECT_TRUE(Near("Second Fish Bag", kAquariumSide));
  Lift();
  tw->StepSeconds(1);
  // No tilt was ever begun, as a pour would have turned the bag to −180.
  EXPECT_EQ(second->transform()->rotation(), 0);
  EXPECT_EQ(Find("Second Fish Bag/Fish")->transform()->parent(), second->transform());
  EXPECT_FLOAT_EQ(Find("Second Fish Bag/Fish")->transform()->localScale.x, 0.3f) << "still full";
}

// Unlike the fish, the food stays behind: it leaves the bag at 3 s and is never put back, and the
// bag reaches its place at 4 s.
TEST_F(Pets, TheFoodIsLeftInTheBowlAndTheBagDroppedFromTheBagPlaceInFourSeconds) {
  Get<CameraController>("Main Camera")->SetEnabled(false);
  GameObject* bag = Find("Food Bag");
  Transform* food = Find("Food Bag/Food")->transform();

  const double taken = SlideAndHold("Food Bag", kBowlTop);
  ASSERT_GE(taken, 0) << "the bowl never took the bag";
  EXPECT_TRUE(tw->log().Contains("Collided With Bowl"));
  EXPECT_FALSE(ColliderOn("Bowl"));
  Lift();

  const double over = StepUntil([&] { return Near("Food Bag", {3, -0.2f + 2}, kArrived); }, 2);
  EXPECT_NEAR(over - taken, 0.5, kFrameSlack);
  const double upsideDown = StepUntil([&] { return SameAngle(bag->transform()->rotation(), -180); }, 2);
  EXPECT_NEAR(upsideDown - taken, 1.0, kFrameSlack);
  // The food slides down still in the bag, and leaves it once in the bowl.
  tw->StepSeconds(1.5f);
  // About 2.5 s after the bag was taken, half a second before the food is due to leave it.
  EXPECT_EQ(food->parent(), bag->transform());
  const double out = StepUntil([&] { return food->parent() == nullptr; }, 2);
  EXPECT_NEAR(out - taken, 3.0, kFrameSlack);
  // Already at its resting height in the frame it is let go; the same height is checked again
  // after the bag has fallen.
  EXPECT_NEAR(food->position().y, 0.05f, kArrived);

  const double arrived = StepUntil([&] { return Near("Food Bag", kBagPlace, kArrived); }, 2);
  EXPECT_NEAR(arrived - taken, 4.0, kFrameSlack);
  tw->StepFrames(1);
  EXPECT_TRUE(Get<CameraController>("Main Camera")->enabled());
  EXPECT_EQ(bag->GetComponent<SpriteRenderer>()->sortingOrder, 2);
  EXPECT_TRUE(ColliderOn("Food Bag"));

  tw->StepSeconds(1);
  EXPECT_NEAR(At("Food Bag").x, kBagPlace.x, kNear);
  EXPECT_NEAR(At("Food Bag").y, kFloorY, kNear);
  EXPECT_EQ(food->parent(), nullptr) << "the food stays in the bowl";
  EXPECT_NEAR(food->position().y, 0.05f, kArrived);
  EXPECT_NEAR(food->position().x, 3, 0.3f);
}

}  // namespace
