// Flower pots: a seed bag held against an empty pot seeds it, a watering can held against a seeded
// pot waters it and the pot shows the flower its bag's name chooses. Driven by a finger and real
// contacts; timings at the default game speed.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/interactable.h"
#include "core/item_mover.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "props/plant_pot.h"
#include "props/pouring_room.h"

namespace {

using pouring::kArrived;
using pouring::kFrameSlack;
using pouring::kNear;

// Plays out seeding and watering in the "pots" room and times each stage from the moment of
// contact. SlideAndHold and StepUntil both return a time on the same clock, or a negative number
// when nothing happened within the limit, so stages are checked as differences from `taken`.
// Watering needs a pot that a bag has already seeded, which is why the later tests call Seed
// first. Tests that run a table call Restart for each row, since a seeded pot takes no second bag.
constexpr Vec2 kPotATop{-1, -2.1f};
constexpr Vec2 kPotBTop{3, -2.1f};

class Pots : public pouring::Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("pots");
  }
  PlantPot* Pot(const std::string& name) { return Get<PlantPot>(name); }
  bool Draggable(const std::string& path) { return Get<Interactable>(path)->isAllowToDrag; }
  // `bag` held against the pot at `top` until the pot takes it, then the whole pour.
  void Seed(const std::string& bag, Vec2 top) {
    // A failed ASSERT leaves only this helper, and the calling test carries on with an unseeded
    // pot.
    ASSERT_GE(SlideAndHold(bag, top), 0) << bag;
    Lift();
    // The pour takes 2.5 seconds from the contact, so a limit of 4 leaves room to spare.
    ASSERT_GE(StepUntil([&] { return Draggable(bag); }, 4), 0) << bag << " never came home";
  }
  // Looks only in the opening of bag "1" and gives null when nothing hangs there. Once released
  // the seed has no parent, so a test must fetch it before the pour.
  GameObject* FallingSeed() {
    Transform* opening = Find("1/Opening")->transform();
    return opening->childCount() > 0 ? opening->GetChild(0)->gameObject() : nullptr;
  }
};

TEST_F(Pots, ABagSeedsAnEmptyPotInTwoAndAHalfSecondsAndIsHomeDraggableAgain) {
  GameObject* bag = Find("1");
  const double taken = SlideAndHold("1", kPotATop);
  ASSERT_GE(taken, 0) << "the pot never took the bag";
  EXPECT_TRUE(tw->log().Contains("collided"));
  EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr);
  EXPECT_FALSE(Draggable("1"));
  // Seeded at the contact, by this bag; the seed waits in the bag's opening.
  EXPECT_TRUE(Pot("Pot A")->isSeedIn);
  EXPECT_EQ(Pot("Pot A")->seedBag.Get(), bag);
  GameObject* seed = FallingSeed();
  ASSERT_NE(seed, nullptr);
  // The handle reads as empty once the seed is destroyed, which lets the end of the test ask about
  // it when the raw pointer may no longer be used.
  const Ref<GameObject> seedRef(seed);
  EXPECT_TRUE(seed->activeInHierarchy());
  Lift();

  const double over = StepUntil([&] { return Near("1", {-1 + 0.8f, -2.5f + 1.35f}, kArrived); }, 2);
  EXPECT_NEAR(over - taken, 0.5, kFrameSlack);
  const double tilted = StepUntil([&] { return std::abs(bag->transform()->rotation() - 120) < 0.01f; }, 2);
  EXPECT_NEAR(tilted - taken, 1.0, kFrameSlack);
  // The seed is let go just after the tilt is complete, so one more frame must run before its
  // parent is checked.
  tw->StepFrames(1);
  ASSERT_EQ(seed->transform()->parent(), nullptr) << "the seed leaves the bag";
  EXPECT_EQ(seed->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Dynamic);

  // It falls under gravity (about 0.3 in a quarter second) and comes to rest on the pot.
  const Vec3 released = seed->transform()->position();
  tw->StepSeconds(0.25f);
  const float drop = released.y - seed->transform()->position().y;
  EXPECT_GT(drop, 0.2f);
  EXPECT_LT(drop, 0.4f);
  // This brings the clock to about 1.75 seconds after the contact. The seed must be examined
  // before 2.5, when the bag is home and the seed is removed.
  tw->StepSeconds(0.5f);
  const Vec3 rest = seed->transform()->position();
  EXPECT_NEAR(rest.y, -2.1f, 0.1f) << "lying on the pot";
  EXPECT_GT(rest.x, -1.5f);
  EXPECT_LT(rest.x, -0.5f);

  const double home = StepUntil([&] { return Draggable("1"); }, 2);
  EXPECT_NEAR(home - taken, 2.5, kFrameSlack);
  EXPECT_TRUE(Near("1", {-6, -0.5f}, kArrived));
  EXPECT_EQ(bag->transform()->rotation(), 0);
  EXPECT_TRUE(Get<Animator>("Can")->enabled()) << "the can draws the eye once a pot is seeded";
  tw->StepFrames(1);
  EXPECT_FALSE(seedRef) << "the seed is gone";
}

// The second Seed can work only if the first pour left the bag draggable and able to supply
// another seed.
TEST_F(Pots, OneBagSeedsSeveralPotsInTurn) {
  Seed("1", kPotATop);
  Seed("1", kPotBTop);
  EXPECT_TRUE(Pot("Pot B")->isSeedIn);
  EXPECT_EQ(Pot("Pot B")->seedBag.Get(), Find("1"));
}

TEST_F(Pots, WateringASeededPotShowsTheFlowerItsBagNames) {
  struct Case {
    const char* bag;
    int flower;  // child shown, or −1
  };
  // Bag "1" brings up child 0 of the pot, while bag "6" matches no flower: the pot is still
  // watered, but nothing is shown.
  const Case cases[] = {{"1", 0}, {"6", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bag);
    Restart();
    Seed(c.bag, kPotATop);
    GameObject* can = Find("Can");
    ParticleSystem* water = Get<ParticleSystem>("Can/Water");
    ParticleSystem* burst = Get<ParticleSystem>("Burst");
    const Vec3 burstStart = At("Burst");

    const double taken = SlideAndHold("Can", kPotATop);
    ASSERT_GE(taken, 0) << "the seeded pot never took the can";
    EXPECT_TRUE(Pot("Pot A")->isWaterIn) << "watered at the contact";
    EXPECT_FALSE(Draggable("Can"));
    Lift();

    const double over = StepUntil([&] { return Near("Can", {-1 + 1.0f, -2.5f + 2.0f}, kArrived); }, 2);
    EXPECT_NEAR(over - taken, 0.5, kFrameSlack);
    const double pouring = StepUntil([&] { return water->isPlaying(); }, 2);
    EXPECT_NEAR(pouring - taken, 1.0, kFrameSlack);
    EXPECT_NEAR(can->transform()->rotation(), 80, 0.01f);
    const double stopped = StepUntil([&] { return !water->isPlaying(); }, 3);
    EXPECT_NEAR(stopped - taken, 2.5, kFrameSlack);
    // The can holds its tilt of 80 for a second after the water stops, from 2.5 to 3.5. The first
    // frame below 79.9 marks the start of its way back.
    const double tilting = StepUntil([&] { return can->transform()->rotation() < 79.9f; }, 2);
    EXPECT_NEAR(tilting - taken, 3.5, kFrameSlack);
    const double home = StepUntil([&] { return Draggable("Can"); }, 2);
    EXPECT_NEAR(home - taken, 4.5, kFrameSlack);
    EXPECT_TRUE(Near("Can", {6, -0.5f}, kArrived));

    tw->StepSeconds(1.1f);
    for (int i = 0; i < 5; ++i) {
      // With −1 no index matches, so all five children must stay at scale 0.
      const float want = i == c.flower ? 1.0f : 0.0f;
      EXPECT_FLOAT_EQ(Find("Pot A")->transform()->GetChild(i)->localScale.x, want) << "flower " << i;
    }
    if (c.flower >= 0) {
      // A short burst may have stopped playing while its particles are still in the air, so either
      // sign counts.
      EXPECT_TRUE(burst->isPlaying() || burst->particleCount() > 0) << "the burst plays where the flower is";
      EXPECT_TRUE(Near("Burst", {-1, -2.5f + 0.8f}, kNear));
    } else {
      EXPECT_FALSE(burst->isPlaying());
      EXPECT_EQ(burst->particleCount(), 0);
      EXPECT_TRUE(Near("Burst", {burstStart.x, burstStart.y}, kArrived));
    }
  }
}

TEST_F(Pots, ContactsThatDoNotFitThePotLeaveTheDragAlone) {
  struct Case {
    const char* name;
    const char* prop;
    Vec2 top;
    bool seedFirst;
    bool waterFirst;
  };
  const Case cases[] = {
      {"a can over an unseeded pot", "Can", kPotBTop, false, false},
      {"a bag over a seeded pot", "6", kPotATop, true, false},
      {"a can over a watered pot", "Can", kPotATop, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    if (c.seedFirst) Seed("1", kPotATop);
    if (c.waterFirst) {
      ASSERT_GE(SlideAndHold("Can", kPotATop), 0);
      Lift();
      ASSERT_GE(StepUntil([&] { return Draggable("Can"); }, 6), 0);
    }
    // Negative is the wanted result here: the pot never took the prop.
    EXPECT_LT(SlideAndHold(c.prop, c.top), 0);
    EXPECT_EQ(ItemMover::selectedItem.Get(), Find(c.prop));
    // A prop that is accepted moves over the pot within half a second, so a full second would
    // reveal a late take.
    tw->StepSeconds(1);
    EXPECT_TRUE(Near(c.prop, c.top)) << "still under the finger";
    EXPECT_EQ(Find(c.prop)->transform()->rotation(), 0);
    Lift();
  }
}

}  // namespace
