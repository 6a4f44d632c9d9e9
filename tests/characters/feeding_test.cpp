#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/is_glass_check.h"
#include "core/interactable.h"
#include "feeding_fixture.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/render/sprite_renderer.h"

namespace {

using feeding_test::PathOf;

constexpr Vec2 kMouth{3, -1.2f};
constexpr const char* kPoint = "Kid/Mouth/P0";
constexpr const char* kEat = "sounds/eat.wav";
constexpr const char* kDrink = "sounds/drink.wav";
constexpr float kNear = 0.03f;  // world units: the finger lands on whole pixels

class Feeding : public feeding_test::Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("feeding_room");
    tw->StepFrames(2);
  }

  bool MouthOpen() { return Find("Kid/MouthOpen")->activeSelf() && !Find("Kid/MouthClosed")->activeSelf(); }
  bool MouthClosed() { return !Find("Kid/MouthOpen")->activeSelf() && Find("Kid/MouthClosed")->activeSelf(); }
  Vec2 SizeOf(const std::string& path) { return Find(path)->GetComponent<SpriteRenderer>()->size; }
  int Sounds(const char* clip) { return tw->audio().Count(AudioEvent::OneShot, clip); }

  // Carries `food` to the mouth and steps until the move into the mouth's point has ended (the
  // area's placed event has been raised, about 0.05 s ago).
  void GiveToMouth(GameObject* food) {
    const Vec3 from = food->transform()->position();
    tw->Drag(WorldPoint{from.x, from.y}, WorldPoint{kMouth.x, kMouth.y}, 0.3f);
    tw->StepSeconds(0.1f + 0.25f);  // the mover's 0.05 s, then the 0.25 s move into the point
  }
};

TEST_F(Feeding, EachFoodIsEatenOrDrunkAsItsKindWants) {
  struct Case {
    const char* food;
    const char* heard;                        // the one sound of the meal
    bool consumed;                            // gone for good, or back where it started
    std::function<void(Feeding&)> emptyLook;  // checked 1.2 s after the meal began; null: none
  };
  const std::vector<Case> cases = {
      {"Cup", kDrink, false,
       [](Feeding& f) {
         const Vec3 drink = f.Find("Cup/Drink")->transform()->localScale;
         EXPECT_EQ(drink.y, 0);  // drained in height only
         EXPECT_FLOAT_EQ(drink.x, 0.8f);
       }},
      {"Cone ", kDrink, false,
       [](Feeding& f) {
         EXPECT_EQ(f.SizeOf("Cone /Scoop"), Vec2(0.8f, 0));
         EXPECT_EQ(f.SizeOf("Cone /Scoop Top"), Vec2(0.8f, 0));
         EXPECT_EQ(f.SizeOf("Cone /ice cream (1)"), Vec2(0.4f, 0.3f));
       }},
      {"glass", kDrink, false,
       [](Feeding& f) {
         EXPECT_EQ(f.SizeOf("glass/Juice"), Vec2(0.4f, 0));
         EXPECT_EQ(f.SizeOf("glass/Fill"), Vec2(0.4f, 0));
         EXPECT_EQ(f.SizeOf("glass/Front"), Vec2(0.5f, 0.7f));
         EXPECT_EQ(f.Find("glass/Juice")->transform()->localScale, Vec3(0, 0, 0));
       }},
      {"Cookie", kEat, true, nullptr},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.food);
    Restart();
    GameObject* food = Find(c.food);
    ASSERT_NE(food, nullptr);
    Interactable* item = food->GetComponent<Interactable>();
    const Vec3 start = food->transform()->position();
    ASSERT_TRUE(MouthClosed());

    GiveToMouth(food);
    EXPECT_EQ(PathOf(food->transform()->parent()), kPoint);
    EXPECT_TRUE(MouthOpen());
    EXPECT_EQ(Sounds(c.heard), 1);
    EXPECT_EQ(Sounds(kEat) + Sounds(kDrink), 1);
    if (IsGlassCheck* full = food->GetComponent<IsGlassCheck>()) {
      EXPECT_FALSE(full->isCheckGlass);
    }

    tw->StepSeconds(0.25f);  // half way through the 0.5 s shrink
    EXPECT_EQ(PathOf(food->transform()->parent()), kPoint);
    const float scale = food->transform()->localScale.x;
    EXPECT_GT(scale, 0.05f);
    EXPECT_LT(scale, 0.95f);
    EXPECT_TRUE(MouthOpen());
    if (std::string(c.food) == "Cup") {
      const float drink = food->transform()->Find("Drink")->localScale.y;
      EXPECT_GT(drink, 0.2f);  // the drink drains over 1 s, slower than the cup shrinks
      EXPECT_LT(drink, 0.8f);
    }

    tw->StepSeconds(0.3f);
    EXPECT_TRUE(MouthClosed());
    EXPECT_EQ(Find(kPoint)->transform()->childCount(), 0);
    EXPECT_EQ(food->transform()->parent(), nullptr);
    if (c.consumed) {
      EXPECT_FALSE(food->activeSelf());
    } else {
      EXPECT_TRUE(food->activeSelf());
      EXPECT_NEAR(food->transform()->position().x, start.x, 1e-4f);
      EXPECT_NEAR(food->transform()->position().y, start.y, 1e-4f);
      EXPECT_EQ(food->transform()->localScale, Vec3(1, 1, 1));
      EXPECT_TRUE(item->isOnGround);
      EXPECT_EQ(food->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
    }

    tw->StepSeconds(0.6f);
    if (c.emptyLook) c.emptyLook(*this);
    if (!c.consumed) {
      EXPECT_EQ(food->transform()->localScale, Vec3(1, 1, 1));  // the emptied look is the inside's only
    }
    EXPECT_EQ(Sounds(kEat) + Sounds(kDrink), 1);
  }
}

TEST_F(Feeding, TheSameCupAgainFallsFromTheMouthToTheFloorAndTheMouthClosesOnceItLies) {
  GameObject* cup = Find("Cup");
  GiveToMouth(cup);
  tw->StepSeconds(1.2f);  // drunk, back on the table, its drink drained
  ASSERT_EQ(cup->transform()->parent(), nullptr);
  ASSERT_EQ(Find("Cup/Drink")->transform()->localScale.y, 0);
  tw->audio().Clear();

  GiveToMouth(cup);
  EXPECT_EQ(cup->transform()->parent(), nullptr);  // out of the mouth, falling
  EXPECT_TRUE(MouthOpen());
  EXPECT_EQ(Sounds(kEat) + Sounds(kDrink), 0);
  tw->StepSeconds(0.25f);
  EXPECT_GT(At("Cup").y, -4.4f);
  EXPECT_LT(At("Cup").y, kMouth.y - 0.1f);
  EXPECT_EQ(cup->transform()->localScale, Vec3(1, 1, 1));  // not drunk again
  EXPECT_TRUE(MouthOpen());

  tw->StepSeconds(0.35f);
  EXPECT_NEAR(At("Cup").x, kMouth.x, kNear);
  EXPECT_NEAR(At("Cup").y, -4.5f, 1e-4f);
  EXPECT_TRUE(cup->GetComponent<Interactable>()->isOnGround);
  EXPECT_FALSE(cup->GetComponent<IsGlassCheck>()->isCheckGlass);
  EXPECT_TRUE(MouthClosed());
  EXPECT_EQ(Find(kPoint)->transform()->childCount(), 0);
}

// The meal ends with what it began with: food the player takes back out of the mouth is not eaten
// (nor is what the mouth holds at that moment), and the mouth closes all the same.
TEST_F(Feeding, FoodTakenOutOfTheMouthMidMealIsNotEatenAndTheMouthCloses) {
  GameObject* cookie = Find("Cookie");
  GiveToMouth(cookie);
  tw->StepSeconds(0.15f);
  ASSERT_LT(cookie->transform()->localScale.x, 0.9f);

  Carry(std::string(kPoint) + "/Cookie", {-5, -1.1f});  // back onto the table
  tw->StepSeconds(0.6f);
  EXPECT_TRUE(cookie->activeSelf());
  EXPECT_EQ(cookie->transform()->parent(), nullptr);
  EXPECT_NEAR(At("Cookie").x, -5, kNear);
  EXPECT_NEAR(At("Cookie").y, -1.1f, kNear);
  EXPECT_GT(cookie->transform()->localScale.x, 0.5f);  // no shrink left running on it
  EXPECT_TRUE(MouthClosed());

  // The mouth takes it again, and this time it is eaten.
  GiveToMouth(cookie);
  EXPECT_TRUE(MouthOpen());
  tw->StepSeconds(0.6f);
  EXPECT_FALSE(cookie->activeSelf());
  EXPECT_TRUE(MouthClosed());
  EXPECT_EQ(Sounds(kEat), 2);
}

TEST_F(Feeding, AMealCutShortByTheCharacterGoingAwayEndsWhenItComesBack) {
  GameObject* cookie = Find("Cookie");
  GiveToMouth(cookie);
  tw->StepSeconds(0.15f);
  Find("Kid")->SetActive(false);
  tw->StepSeconds(1);
  EXPECT_EQ(PathOf(cookie->transform()->parent()), kPoint);  // nothing ran while it was away

  Find("Kid")->SetActive(true);
  tw->StepFrames(2);
  EXPECT_FALSE(cookie->activeSelf());
  EXPECT_EQ(cookie->transform()->parent(), nullptr);
  EXPECT_EQ(Find(kPoint)->transform()->childCount(), 0);
  EXPECT_TRUE(MouthClosed());

  // The mouth still eats.
  GameObject* cup = Find("Cup");
  GiveToMouth(cup);
  EXPECT_TRUE(MouthOpen());
  tw->StepSeconds(0.6f);
  EXPECT_EQ(cup->transform()->parent(), nullptr);
  EXPECT_TRUE(MouthClosed());
}

}  // namespace
