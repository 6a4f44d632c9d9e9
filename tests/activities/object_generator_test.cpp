/*
 * Generators are tapped with the simulated finger, and the tests follow what they hand out: which
 * object comes next, where it appears, whether it can be dragged and when the next tap counts.
 * Every test gets a new world with the same scene opened in it, so pools and indices start over.
 * Objects are looked up before the first tap and kept as pointers, because handing one out takes
 * it off its parent and so changes its path. Elapsed time matters throughout, since a tap that
 * comes too early is simply not taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/object_generator.h"
#include "core/camera_controller.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "core/pref_keys.h"
#include "generators_fixture.h"
#include "platform/object/scene.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite_renderer.h"
#include "platform/world/world.h"

namespace {

using generators_test::Near;

constexpr float kAfterReset = 0.6f;  // seconds: past the 0.5 s a tapped generator stays untappable

class Generators : public generators_test::Room {
 public:
  void SetUp() override {
    // The base SetUp builds the world that Open loads into, so it has to run first.
    Room::SetUp();
    Open("generators_room");
  }
  ObjectGenerator* Generator(const std::string& path) { return Find(path)->GetComponent<ObjectGenerator>(); }
  bool Tappable(const std::string& path) { return Find(path)->GetComponent<Collider2D>()->enabled(); }
  bool Draggable(const GameObject* object) { return object->GetComponent<Interactable>()->isAllowToDrag; }
  // The finger takes what is at `from` and lets go at `to`; returns once the drop is resolved.
  void Carry(Vec3 from, Vec2 to) {
    tw->Drag(WorldPoint{from.x, from.y}, WorldPoint{to.x, to.y}, 0.3f);
    // The mover acts 0.05 s after the lift, and 0.1 s gets past that. Longer motions, such as a
    // 0.5 s fall, are still under way on return.
    tw->StepSeconds(0.1f);
  }
};

TEST_F(Generators, HandOutTheirPoolInOrderAndStartOverWithTheSameObjects) {
  GameObject* apple = Find("Pantry/Apple");
  GameObject* pear = Find("Pantry/Pear");
  GameObject* plum = Find("Pantry/Plum");
  for (GameObject* food : {apple, pear, plum}) {
    EXPECT_FALSE(food->activeSelf()) << food->name << " is hidden until handed out";
    EXPECT_FALSE(Draggable(food)) << food->name;
  }
  // Counted before any tap, so a copy made by a later one would show as a higher number.
  const size_t objects = tw->world().activeScene().objectCount();
  const Vec3 out = At("CounterOut");

  const std::vector<GameObject*> expected = {apple, pear, plum, apple};
  for (size_t tap = 0; tap < expected.size(); ++tap) {
    GameObject* food = expected[tap];
    SCOPED_TRACE("tap " + std::to_string(tap + 1) + ": " + food->name);
    TapOn("Counter");
    EXPECT_TRUE(food->activeSelf());
    EXPECT_EQ(food->transform()->parent(), nullptr) << "handed out of the pantry";
    EXPECT_TRUE(Near(At(food), out));
    EXPECT_TRUE(Draggable(food));
    EXPECT_EQ(Sounds("sounds/tap.wav"), static_cast<int>(tap + 1));
    EXPECT_TRUE(Find("CounterSparkle")->GetComponent<ParticleSystem>()->isPlaying());
    // Without this wait the next tap would fall on a generator that is still untappable, and the
    // expected order would slip.
    tw->StepSeconds(kAfterReset);
    // The first apple is carried to the floor: the fourth tap takes it from there.
    if (tap == 0) {
      Carry(At(apple), {-5, -3.8f});
      EXPECT_FALSE(Near(At(apple), out));
    }
  }
  // Four taps on a pool of three go once round and one further, which leaves the index at 1.
  EXPECT_EQ(Generator("Counter")->currentIndexToActive, 1);
  EXPECT_TRUE(Near(At(pear), out)) << "the others stay where they were handed out";
  EXPECT_TRUE(Near(At(plum), out));
  EXPECT_EQ(tw->world().activeScene().objectCount(), objects) << "the pool is moved, never copied";
}

TEST_F(Generators, AnObjectHandedOutAgainMidFallStaysWhereItIsPut) {
  GameObject* olive = Find("Pantry/Olive");
  const Vec3 out = At("JarOut");
  TapOn("Jar");
  tw->StepSeconds(kAfterReset);
  // Carry returns about 0.1 s after the lift, so the next tap catches the olive with most of its
  // fall still to come.
  Carry(out, {-0.5f, 3});  // let go in mid-air: it falls to the floor for 0.5 s
  ASSERT_FALSE(Near(At(olive), out));
  TapOn("Jar");
  EXPECT_TRUE(Near(At(olive), out));
  // One second outlasts the rest of the fall, so a motion still acting on the olive would have
  // moved it by now.
  tw->StepSeconds(1);
  EXPECT_TRUE(Near(At(olive), out)) << "the fall under way did not carry it off again";
}

TEST_F(Generators, ATappedGeneratorCannotBeTappedAgainForHalfASecond) {
  GameObject* pear = Find("Pantry/Pear");
  TapOn("Counter");
  EXPECT_FALSE(Tappable("Counter"));
  tw->StepSeconds(0.3f);
  TapOn("Counter");
  EXPECT_FALSE(pear->activeSelf()) << "a tap 0.35 s after the first";
  EXPECT_EQ(Generator("Counter")->currentIndexToActive, 1);
  // At 60 frames a second the first tap takes 2 frames, the wait 18, the refused tap 2 and this
  // wait 12: 34 frames, about 0.57 s after the first tap. Had the refused tap started the half
  // second anew, the counter would still be off here.
  tw->StepSeconds(0.2f);
  EXPECT_TRUE(Tappable("Counter"));
  TapOn("Counter");
  EXPECT_TRUE(pear->activeSelf());
  EXPECT_EQ(Generator("Counter")->currentIndexToActive, 2);
}

TEST_F(Generators, AFoodGroupStaysUntappableAndShowsWhatSurroundsIt) {
  GameObject* dish = Find("FoodCorner/Tray/Dish");
  Transform* tray = Find("FoodCorner/Tray")->transform();
  const Vec3 home = At(dish);
  EXPECT_FALSE(dish->activeSelf());
  EXPECT_FALSE(Find("FoodCorner/DoneButton")->GetComponent<Collider2D>()->enabled());

  GameObject* bun = Find("Pantry/Bun");
  GameObject* wedge = Find("Pantry/Wedge");
  TapOn("FoodCorner/AllFoods/Bread");
  EXPECT_TRUE(bun->activeSelf());
  EXPECT_TRUE(Near(At(bun), At("FoodOut")));
  EXPECT_TRUE(Find("FoodCorner/DoneButton")->GetComponent<Collider2D>()->enabled()) << "the group's fifth neighbour";
  EXPECT_TRUE(dish->activeSelf()) << "the first thing on the group's third neighbour";
  EXPECT_EQ(dish->transform()->parent(), tray) << "at home";
  EXPECT_TRUE(Near(At(dish), home));

  // Twice the usual half second, so a collider still off after it is not just waiting for the
  // ordinary reset. Cheese was never tapped, which shows that one tap shuts its neighbour too.
  tw->StepSeconds(1);
  for (const char* food : {"FoodCorner/AllFoods/Bread", "FoodCorner/AllFoods/Cheese"}) {
    SCOPED_TRACE(food);
    EXPECT_FALSE(Tappable(food));
    TapOn(food);
  }
  EXPECT_FALSE(wedge->activeSelf());
  EXPECT_EQ(Generator("FoodCorner/AllFoods/Bread")->currentIndexToActive, 1);
  EXPECT_EQ(Generator("FoodCorner/AllFoods/Cheese")->currentIndexToActive, 0);
}

TEST_F(Generators, ACoffeeMachineButtonHandsOutCupsThatStayPut) {
  struct Case {
    const char* generator;
    const char* out;
    const char* object;
    bool draggable;
  };
  // The counter is the control: the same gesture does carry its apple away, so a cup that stays
  // put was not merely missed by the finger.
  const Case cases[] = {
      {"CoffeeMachineButton", "CoffeeOut", "Pantry/Cup0", false},
      {"Counter", "CounterOut", "Pantry/Apple", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.generator);
    GameObject* object = Find(c.object);
    TapOn(c.generator);
    tw->StepSeconds(kAfterReset);
    ASSERT_TRUE(object->activeSelf());
    EXPECT_EQ(Draggable(object), c.draggable);
    const Vec3 out = At(c.out);
    Carry(out, {out.x, -3.8f});
    EXPECT_EQ(Near(At(object), out), !c.draggable) << "the finger tried to carry it to the floor";
  }
}

TEST_F(Generators, APickWhenClickGeneratorPutsTheObjectIntoTheFingerAndTheDragGoesOn) {
  GameObject* scoop = Find("Pantry/Scoop0");
  const Vec3 generator = At("Scoop");
  // Pressed and held instead of tapped, because the same touch has to go on as the drag.
  tw->FingerDown(WorldPoint{generator.x, generator.y});
  tw->StepFrames(1);
  ASSERT_TRUE(scoop->activeSelf());
  EXPECT_EQ(ItemMover::selectedItem.Get(), scoop);
  EXPECT_TRUE(Near(At(scoop), generator)) << "right under the finger";
  EXPECT_EQ(scoop->GetComponent<SpriteRenderer>()->sortingLayerName, "Drag_Layer");
  EXPECT_FALSE(Tappable("Scoop"));

  const Vec2 plate{6, -3};
  // Ten equal steps in a straight line, one frame each; step 5 is half way. Checking after every
  // frame means the scoop has to keep up within the frame of the move.
  for (int step = 1; step <= 10; ++step) {
    const float t = step / 10.0f;
    const Vec2 at{generator.x + (plate.x - generator.x) * t, generator.y + (plate.y - generator.y) * t};
    tw->FingerMoveTo(WorldPoint{at.x, at.y});
    tw->StepFrames(1);
    EXPECT_TRUE(Near(At(scoop), Vec3(at.x, at.y, 0))) << "step " << step;
  }
  tw->FingerUp();
  tw->StepSeconds(0.4f);  // the mover's 0.05 s, then the 0.25 s move into the point
  EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr);
  EXPECT_EQ(scoop->transform()->parent(), Find("Plate/P0")->transform()) << "the drop was resolved onto the plate";
  // Since the press 1 + 10 + 24 frames have passed, about 0.58 s, so the half second is over.
  EXPECT_TRUE(Tappable("Scoop"));
}

TEST_F(Generators, AFinitePoolEndsByReleasingTheGeneratorsOwnChildren) {
  GameObject* lemon = Find("Pantry/Lemon");
  GameObject* toy1 = Find("Box/Toy1");
  GameObject* toy2 = Find("Box/Toy2");
  Transform* box = Find("Box")->transform();
  const Vec3 out = At("BoxOut");

  TapOn("Box");
  EXPECT_TRUE(lemon->activeSelf());
  tw->StepSeconds(kAfterReset);
  Carry(out, {-5, -3.8f});  // the lemon off the spot where the toys will come

  // The pool held only the lemon, so further taps release the box's own children in order. No
  // reset wait is needed between them: Carry takes about 0.4 s, and a box shut for 0.5 s would
  // miss the second toy's tap.
  for (GameObject* toy : {toy1, toy2}) {
    SCOPED_TRACE(toy->name);
    TapOn("Box");
    EXPECT_TRUE(toy->activeSelf());
    EXPECT_EQ(toy->transform()->parent(), nullptr);
    EXPECT_TRUE(Near(At(toy), out));
    EXPECT_TRUE(Draggable(toy));
    EXPECT_TRUE(Tappable("Box")) << "releasing a child leaves the box tappable";
    Carry(out, {-4.5f, -3.8f});
  }
  const Vec3 lemonAt = At(lemon);
  TapOn("Box");  // only the lid is left
  // Fatal on failure, because GetChild(0) below needs a child to exist.
  ASSERT_EQ(box->childCount(), 1);
  EXPECT_EQ(box->GetChild(0)->gameObject()->name, "Lid");
  EXPECT_TRUE(Near(At(lemon), lemonAt)) << "the pool does not start over";
  EXPECT_EQ(Generator("Box")->currentIndexToActive, 1);
}

TEST_F(Generators, TheFingerLiftingReleasesTheCameraUnlessInCharacterMode) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE("CharacterMode " + std::to_string(mode));
    // The fixture keeps these preferences in memory, so the mode set here does not reach other
    // tests.
    tw->prefs().SetInt(pref_keys::CharacterMode, mode);
    // Both rounds share one world: the second touch needs the counter tappable again and the first
    // round's delayed camera release behind it.
    tw->StepSeconds(kAfterReset);
    const Vec3 at = At("Counter");
    tw->FingerDown(WorldPoint{at.x, at.y});
    tw->StepFrames(1);
    EXPECT_TRUE(CameraController::stop);
    tw->FingerUp();
    tw->StepFrames(1);  // before the mover's own release, 0.05 s later
    EXPECT_EQ(CameraController::stop, mode != 0);
  }
}

}  // namespace
