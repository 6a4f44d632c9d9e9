// The soil bed's two pours, driven by a finger holding the seed bag and then the bucket against
// the bed: real contacts, timings at the default game speed and where everything ends.

#include <gtest/gtest.h>

#include <cmath>

#include "core/camera_controller.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "core/layer_names.h"
#include "platform/animation/animator.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "props/pouring_room.h"
#include "props/soil_handler.h"

namespace {

using pouring::kArrived;
using pouring::kFrameSlack;
using pouring::kNear;

// Where the finger carries things against the bed. The bag's pouring place is written below as
// offsets from (1, -2.5), so this point lies 0.3 above that origin.
constexpr Vec2 kSoilTop{1, -2.2f};
constexpr float kFloorY = -4.5f;  // a fall ends at the ground object's height

// Opens the garden room afresh for each test. Times are read off one clock: SlideAndHold gives the
// moment the bed took the object, or a negative number when it stayed in the finger, and the tests
// subtract that moment from later StepUntil results.
class Garden : public pouring::Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("garden");
  }
  SoilHandler* Soil() { return Get<SoilHandler>("Soil"); }
  // The bag held against the bed until it is taken, the finger lifted, the pour and the fall over.
  void SeedTheBed() {
    ASSERT_GE(SlideAndHold("Seed Bag", kSoilTop), 0);
    Lift();
    // The bed counts as seeded about 3 seconds after it took the bag, so 4 leaves room; the extra
    // second lets the bag reach the floor.
    ASSERT_GE(StepUntil([&] { return Soil()->soilOccupied; }, 4), 0);
    tw->StepSeconds(1);
  }
};

TEST_F(Garden, ASeedBagTipsItsSeedInInThreeSecondsAndIsDroppedFromTheBagPlace) {
  // Switched off by hand, so that finding it enabled at the end shows the finished pour turned it
  // on, not that it was never off.
  Get<CameraController>("Main Camera")->SetEnabled(false);
  GameObject* bag = Find("Seed Bag");
  // Looked up while still inside the bag: the pour detaches it, and this path no longer leads to
  // it afterwards.
  GameObject* seed = Find("Seed Bag/Bag/Neck/Seed");
  Collider2D* catcher = Get<Collider2D>("Soil/Catcher");

  const double taken = SlideAndHold("Seed Bag", kSoilTop);
  ASSERT_GE(taken, 0) << "the bed never took the bag";
  EXPECT_TRUE(tw->log().Contains("Collided With Soil"));
  // Out of the finger, full size, touching nothing more, and the drag no longer shrinks things.
  EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr);
  EXPECT_FALSE(bag->GetComponent<Collider2D>()->enabled());
  EXPECT_EQ(ItemMover::instance->minScaling, 1);
  EXPECT_FLOAT_EQ(bag->transform()->localScale.x, 1);
  Lift();

  // First leg: half a second to the pouring place at (0.1, -0.1), that is 0.9 left of and 2.4
  // above (1, -2.5). The catcher is still off in the frame of arrival and comes on in the next.
  const double over = StepUntil([&] { return Near("Seed Bag", {1 - 0.9f, -2.5f + 2.4f}, kArrived); }, 2);
  EXPECT_NEAR(over - taken, 0.5, kFrameSlack);
  EXPECT_FALSE(catcher->enabled());
  tw->StepFrames(1);
  EXPECT_TRUE(catcher->enabled()) << "the bed's catcher is on while the seed is tipped in";
  // The bag turns to -130 degrees, so adding 130 gives about 0 once it is fully tipped, half a
  // second after arriving.
  const double tilted = StepUntil([&] { return std::abs(bag->transform()->rotation() + 130) < 0.01f; }, 2);
  EXPECT_NEAR(tilted - taken, 1.0, kFrameSlack);
  const double seedOut = StepUntil([&] { return seed->transform()->parent() == nullptr; }, 2);
  EXPECT_NEAR(seedOut - taken, 2.0, kFrameSlack);

  const double upright = StepUntil([&] { return bag->transform()->rotation() == 0; }, 2);
  EXPECT_NEAR(upright - taken, 2.5, kFrameSlack);
  tw->StepFrames(1);
  EXPECT_EQ(bag->GetComponent<SpriteRenderer>()->sortingLayerName, sorting_layers::DragLayer) << "in flight";
  const double arrived = StepUntil([&] { return Near("Seed Bag", {6.75f, -1.8f}, kArrived); }, 2);
  EXPECT_NEAR(arrived - taken, 3.0, kFrameSlack);
  // Still false in the arrival frame: code that waits for the bed must watch this flag and not the
  // bag's position.
  EXPECT_FALSE(Soil()->soilOccupied);
  // Drop resolution takes it from the bag place in the next frame.
  tw->StepFrames(1);
  ASSERT_TRUE(Soil()->soilOccupied);
  EXPECT_EQ(Soil()->seed.Get(), seed);
  EXPECT_TRUE(Near("Seed", {8.108f, -2.1f}));
  EXPECT_TRUE(Get<CameraController>("Main Camera")->enabled());
  EXPECT_FALSE(catcher->enabled());
  EXPECT_EQ(bag->GetComponent<SpriteRenderer>()->sortingOrder, 16);
  EXPECT_EQ(bag->GetComponent<SpriteRenderer>()->sortingLayerName, sorting_layers::DefaultLayer)
      << "off the drag layer";
  EXPECT_TRUE(bag->GetComponent<Collider2D>()->enabled());
  EXPECT_FLOAT_EQ(ItemMover::instance->minScaling, 0.6f);

  // It falls from the bag place to the floor straight below.
  tw->StepSeconds(1);
  const Vec3 landed = At("Seed Bag");
  EXPECT_NEAR(landed.x, 6.75f, kNear);
  EXPECT_NEAR(landed.y, kFloorY, kNear);
  EXPECT_TRUE(bag->GetComponent<Interactable>()->isOnGround);
  EXPECT_EQ(bag->GetComponent<SpriteRenderer>()->sortingLayerName, sorting_layers::DefaultLayer);
}

TEST_F(Garden, TheBucketWatersTheSeededBedInSixSecondsAndThePlantGrowsFromThen) {
  SeedTheBed();
  Animator* plant = Get<Animator>("Soil/Plant");
  EXPECT_FALSE(plant->enabled()) << "nothing grows before the bed is watered";
  Get<CameraController>("Main Camera")->SetEnabled(false);
  GameObject* bucket = Find("Bucket");
  ParticleSystem* stream = Get<ParticleSystem>("Bucket/Stream");
  tw->audio().Clear();
  // A Ref rather than a raw pointer, because the seed is destroyed during this test and the Ref
  // then turns false instead of dangling.
  const Ref<GameObject> seed = Soil()->seed;
  ASSERT_TRUE(seed);

  const double taken = SlideAndHold("Bucket", kSoilTop);
  ASSERT_GE(taken, 0) << "the seeded bed never took the bucket";
  EXPECT_FALSE(bucket->GetComponent<Collider2D>()->enabled());
  Lift();

  const double tilted = StepUntil([&] { return std::abs(bucket->transform()->rotation() + 45) < 0.01f; }, 2);
  EXPECT_NEAR(tilted - taken, 1.0, kFrameSlack);
  // The stream starts with the full tilt, both at 1.0, while the shower sound follows at 2.0 and
  // ends with the water at 4.0.
  const double streaming = StepUntil([&] { return stream->isPlaying(); }, 1);
  EXPECT_NEAR(streaming - taken, 1.0, kFrameSlack);
  const double showering = StepUntil([&] { return tw->audio().IsPlaying("sounds/shower.wav"); }, 2);
  EXPECT_NEAR(showering - taken, 2.0, kFrameSlack);
  const double dry = StepUntil([&] { return !tw->audio().IsPlaying("sounds/shower.wav"); }, 3);
  EXPECT_NEAR(dry - taken, 4.0, kFrameSlack);
  EXPECT_FALSE(stream->isPlaying()) << "the water stops with the sound";
  EXPECT_FALSE(Soil()->cultivatingSoil);

  const double arrived = StepUntil([&] { return Near("Bucket", {6.56f, -3.5f}, kArrived); }, 3);
  EXPECT_NEAR(arrived - taken, 6.0, kFrameSlack);
  EXPECT_FALSE(Soil()->cultivatingSoil);
  tw->StepFrames(1);
  ASSERT_TRUE(Soil()->cultivatingSoil) << "drop resolution takes it from the bucket place in the next frame";
  EXPECT_TRUE(Get<CameraController>("Main Camera")->enabled());
  EXPECT_TRUE(bucket->GetComponent<Collider2D>()->enabled());
  EXPECT_FLOAT_EQ(ItemMover::instance->minScaling, 0.6f);

  // One frame after the flag is set the seed is gone and the plant's animator is on; checked in
  // the flag's own frame, either could still be pending.
  tw->StepFrames(1);
  EXPECT_FALSE(seed) << "the seed is gone once watered";
  EXPECT_EQ(Soil()->seed.Get(), nullptr);
  EXPECT_TRUE(plant->enabled());
  tw->StepSeconds(1);
  EXPECT_GT(Find("Soil/Plant")->transform()->localScale.y, 0.3f) << "the plant grows";
  EXPECT_NEAR(At("Bucket").x, 6.56f, kNear);
  EXPECT_TRUE(bucket->GetComponent<Interactable>()->isOnGround);
}

TEST_F(Garden, ABucketOnAnEmptyBedDoesNothingAndStaysInTheFinger) {
  GameObject* bucket = Find("Bucket");
  // Negative means the hold ran out with the bucket still in the finger, which is the wanted
  // result here.
  EXPECT_LT(SlideAndHold("Bucket", kSoilTop), 0);
  EXPECT_EQ(ItemMover::selectedItem.Get(), bucket);
  // Still carried: it follows the finger on across the bed.
  tw->FingerMoveTo(WorldPoint{2, -2.2f});
  tw->StepSeconds(0.5f);
  EXPECT_TRUE(Near("Bucket", {2, -2.2f}));
  EXPECT_FALSE(Get<ParticleSystem>("Bucket/Stream")->isPlaying());
  EXPECT_FALSE(tw->audio().IsPlaying("sounds/shower.wav"));
  EXPECT_EQ(bucket->transform()->rotation(), 0);

  Lift();
  tw->StepSeconds(1);
  EXPECT_FALSE(Soil()->cultivatingSoil);
  EXPECT_TRUE(bucket->GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(Get<Animator>("Soil/Plant")->enabled());
}

TEST_F(Garden, ASecondSeedBagArrivingWhileTheFirstPoursIsIgnored) {
  GameObject* firstSeed = Find("Seed Bag/Bag/Neck/Seed");
  ASSERT_GE(SlideAndHold("Seed Bag", kSoilTop), 0);
  Lift();
  // Inside the first half second, so the first bag is still flying to its pouring place when the
  // second one sets out.
  tw->StepSeconds(0.3f);
  GameObject* other = Find("Other Seed Bag");
  GameObject* otherSeed = Find("Other Seed Bag/Bag/Neck/Seed");
  // The first bag logged the same line, so the log is cleared or the check below would pass
  // without the second contact.
  tw->log().Clear();
  EXPECT_LT(SlideAndHold("Other Seed Bag", kSoilTop), 0);
  EXPECT_TRUE(tw->log().Contains("Collided With Soil"));
  EXPECT_EQ(ItemMover::selectedItem.Get(), other);
  Lift();
  ASSERT_GE(StepUntil([&] { return Soil()->soilOccupied; }, 4), 0);
  tw->StepSeconds(1);
  EXPECT_EQ(Soil()->seed.Get(), firstSeed);
  // A poured seed has no parent, as the first test shows, so the Neck still holding it proves that
  // nothing tipped it out.
  EXPECT_EQ(otherSeed->transform()->parent()->gameObject()->name, "Neck") << "the second bag kept its seed";
  EXPECT_EQ(other->transform()->rotation(), 0);
  EXPECT_TRUE(other->GetComponent<Collider2D>()->enabled());
}

TEST_F(Garden, ASecondSeedBagOnTheSeededBedIsOnlyLogged) {
  SeedTheBed();
  tw->log().Clear();
  GameObject* bag = Find("Seed Bag");
  // The same bag, already emptied, is carried back: the contact is logged but the occupied bed
  // does not take it.
  EXPECT_LT(SlideAndHold("Seed Bag", kSoilTop), 0);
  EXPECT_EQ(ItemMover::selectedItem.Get(), bag);
  EXPECT_TRUE(tw->log().Contains("Collided With Soil"));
  Lift();
  tw->StepSeconds(4);
  EXPECT_EQ(bag->transform()->rotation(), 0) << "no second pour";
  EXPECT_TRUE(Near("Seed", {8.108f, -2.1f}));
}

}  // namespace
