// A locker: it begins closed, a tap opens and closes it, and while it is closed what lies in its
// areas cannot be taken out and nothing can be put in.

#include <gtest/gtest.h>

#include <string>

#include "activities/state_props_room.h"
#include "core/camera_controller.h"
#include "core/enable_disable_items.h"
#include "core/item_mover.h"
#include "core/placing_object_data.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/physics/box_collider_2d.h"

namespace {

using state_props::CountLines;
using state_props::Room;

constexpr Vec2 kCupboardDoor{-3.15f, -1};  // inside both of its colliders
constexpr Vec2 kBoxLid{3, -0.15f};
constexpr Vec2 kOnTheShelf{-4, -1};  // over the cupboard's shelf area, near its empty point P1

std::string ParentName(GameObject* o) {
  const Transform* parent = o->transform()->parent();
  return parent ? parent->gameObject()->name : "";
}

// Whether the finger carries the cup off the shelf: it takes it and moves down, then lets go.
bool CupComesOut(Room& r) {
  GameObject* cup = r.Find("Shelf/P0/Cup");
  const Vec3 from = cup->transform()->position();
  r.tw.FingerDown(WorldPoint{from.x, from.y});
  r.tw.StepFrames(1);
  r.tw.FingerMoveTo(WorldPoint{from.x, from.y - 1.5f});
  r.tw.StepFrames(1);
  const bool carried = ItemMover::selectedItem.Get() == cup;
  r.tw.FingerUp();
  r.tw.StepSeconds(1);
  return carried;
}

TEST(LockerObject, EveryLockerBeginsClosedWhateverTheSceneSays) {
  Room r;  // the cupboard is configured open, with the open look's collider on its box
  ASSERT_TRUE(r.loaded);
  LockerObject* cupboard = r.Locker("Cupboard");
  EXPECT_EQ(cupboard->CurrentState(), lockerState::close);
  EXPECT_EQ(r.Sprite("Cupboard")->sprite.path(), "sprites/red.svg");
  EXPECT_EQ(r.Sprite("Cupboard")->sortingOrder, 3) << "one order below the configured 4";
  EXPECT_EQ(r.Get<BoxCollider2D>("Cupboard")->size, (Vec2{2, 2}));
  EXPECT_FALSE(r.Thing("Shelf/P0/Cup")->isAllowToDrag);
  EXPECT_FALSE(r.Get<BoxCollider2D>("Shelf")->enabled());

  // The box without a sprite of its own: the scene shows its open look.
  EXPECT_EQ(r.Locker("Box")->CurrentState(), lockerState::close);
  EXPECT_TRUE(r.Find("Box/ClosedLook")->activeSelf());
  EXPECT_FALSE(r.Find("Box/OpenLook")->activeSelf());
  EXPECT_FALSE(r.Find("Box/Inside")->activeSelf()) << "its area is hidden while closed";
  EXPECT_FALSE(r.Thing("Box/Inside/Ball")->isAllowToDrag);
}

TEST(LockerObject, ATapOpensAndTheNextClosesWithTheirSoundsLooksAndColliders) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.tw.audio().Clear();
  r.TapAt(kCupboardDoor);
  LockerObject* cupboard = r.Locker("Cupboard");
  EXPECT_EQ(cupboard->CurrentState(), lockerState::open);
  EXPECT_EQ(CountLines(r.tw.log(), "contains On Close"), 1);
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, "sounds/tap.wav"), 1);
  EXPECT_EQ(r.Sprite("Cupboard")->sprite.path(), "sprites/blue.svg");
  EXPECT_EQ(r.Sprite("Cupboard")->sortingOrder, 4);
  EXPECT_EQ(r.Get<BoxCollider2D>("Cupboard")->size, (Vec2{0.3f, 2}));
  EXPECT_EQ(r.Get<BoxCollider2D>("Cupboard")->offset, (Vec2{0.85f, 0}));
  EXPECT_TRUE(r.Get<BoxCollider2D>("Shelf")->enabled());

  // Open, only the door takes a tap: the rest of the cupboard is no longer its collider.
  r.TapAt({-4.5f, -0.3f});
  EXPECT_EQ(cupboard->CurrentState(), lockerState::open);

  r.TapAt(kCupboardDoor);
  EXPECT_EQ(cupboard->CurrentState(), lockerState::close);
  EXPECT_EQ(CountLines(r.tw.log(), "contains On Open"), 1);
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, "sounds/place.wav"), 1);
  EXPECT_EQ(r.Sprite("Cupboard")->sprite.path(), "sprites/red.svg");
  EXPECT_EQ(r.Sprite("Cupboard")->sortingOrder, 3);
  EXPECT_EQ(r.Get<BoxCollider2D>("Cupboard")->size, (Vec2{2, 2}));
  EXPECT_FALSE(r.Get<BoxCollider2D>("Shelf")->enabled());

  r.TapAt({-4.5f, -0.3f});  // closed, it is tapped anywhere on it
  EXPECT_EQ(cupboard->CurrentState(), lockerState::open);
}

TEST(LockerObject, WhatItHoldsCanBeTakenOutOnlyATenthOfASecondAfterItOpens) {
  Room r;
  ASSERT_TRUE(r.loaded);
  EXPECT_FALSE(CupComesOut(r)) << "closed";
  EXPECT_EQ(ParentName(r.Find("Shelf/P0/Cup")), "P0");

  r.TapAt(kCupboardDoor);  // one frame after the lift, a little over 0.03 s since it opened
  Interactable* cup = r.Thing("Shelf/P0/Cup");
  EXPECT_FALSE(cup->isAllowToDrag);
  r.tw.StepSeconds(0.05f);
  EXPECT_FALSE(cup->isAllowToDrag);
  r.tw.StepSeconds(0.05f);
  EXPECT_TRUE(cup->isAllowToDrag);
  EXPECT_TRUE(CupComesOut(r));
}

TEST(LockerObject, AnObjectPutInWhileOpenIsShutInWhenItCloses) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.TapAt(kCupboardDoor);
  r.tw.StepSeconds(0.2f);
  r.DragTo("Apple", kOnTheShelf);
  GameObject* apple = r.Find("Apple");
  ASSERT_EQ(ParentName(apple), "P1") << "the open cupboard takes it into its free point";

  r.TapAt(kCupboardDoor);
  EXPECT_FALSE(r.Thing("Apple")->isAllowToDrag);
  const Vec3 at = apple->transform()->position();
  r.DragTo("Apple", {0, -4});
  EXPECT_EQ(ParentName(apple), "P1");
  EXPECT_EQ(apple->transform()->position(), at);

  r.TapAt(kCupboardDoor);
  r.tw.StepSeconds(0.2f);
  r.DragTo("Apple", {0, -3.5f});
  EXPECT_NE(ParentName(apple), "P1") << "open again, it comes out";
}

TEST(LockerObject, AClosedLockersAreasTakeNothing) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.DragTo("Apple", kOnTheShelf);
  EXPECT_NE(ParentName(r.Find("Apple")), "P1");
  EXPECT_EQ(r.Find("Shelf/P1")->transform()->childCount(), 0);
}

TEST(LockerObject, AHidingLockerShowsItsAreaWhenOpenAndItsContentsFollowATenthLater) {
  Room r;
  ASSERT_TRUE(r.loaded);
  GameObject* inside = r.Find("Box/Inside");
  Interactable* ball = r.Thing("Box/Inside/Ball");
  r.TapAt(kBoxLid);
  EXPECT_EQ(r.Locker("Box")->CurrentState(), lockerState::open);
  EXPECT_TRUE(inside->activeSelf());
  EXPECT_TRUE(r.Find("Box/OpenLook")->activeSelf());
  EXPECT_FALSE(r.Find("Box/ClosedLook")->activeSelf());
  EXPECT_FALSE(ball->isAllowToDrag);
  r.tw.StepSeconds(0.1f);
  EXPECT_TRUE(ball->isAllowToDrag) << "reached although its area was hidden when the box opened";

  r.TapAt(kBoxLid);
  EXPECT_EQ(r.Locker("Box")->CurrentState(), lockerState::close);
  EXPECT_FALSE(inside->activeSelf());
  EXPECT_TRUE(r.Find("Box/ClosedLook")->activeSelf());
  EXPECT_FALSE(ball->isAllowToDrag);
}

// Shut again before the delay ran out, the contents stay locked: the delayed freeing of the
// opening does not outlive the closing.
TEST(LockerObject, ClosedAgainWithinATenthOfASecondItsContentsStayLocked) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.TapAt(kCupboardDoor);
  r.TapAt(kCupboardDoor);
  ASSERT_EQ(r.Locker("Cupboard")->CurrentState(), lockerState::close);
  r.tw.StepSeconds(0.5f);
  EXPECT_FALSE(r.Thing("Shelf/P0/Cup")->isAllowToDrag);
  EXPECT_FALSE(CupComesOut(r));
}

TEST(LockerObject, WritingTheStateShowsItSilentlyAndTheClosedLookStaysOneOrderBelow) {
  Room r;
  ASSERT_TRUE(r.loaded);
  LockerObject* cupboard = r.Locker("Cupboard");
  r.tw.audio().Clear();
  struct Step {
    lockerState write;
    int order;
    const char* sprite;
  };
  const Step steps[] = {
      {lockerState::close, 3, "sprites/red.svg"}, {lockerState::close, 3, "sprites/red.svg"},
      {lockerState::open, 4, "sprites/blue.svg"}, {lockerState::open, 4, "sprites/blue.svg"},
      {lockerState::close, 3, "sprites/red.svg"},
  };
  for (const Step& s : steps) {
    cupboard->CurrentState(s.write);
    r.tw.StepSeconds(0.2f);
    EXPECT_EQ(cupboard->CurrentState(), s.write);
    EXPECT_EQ(r.Sprite("Cupboard")->sortingOrder, s.order);
    EXPECT_EQ(r.Sprite("Cupboard")->sprite.path(), s.sprite);
    EXPECT_EQ(r.Thing("Shelf/P0/Cup")->isAllowToDrag, s.write == lockerState::open);
  }
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot), 0);
  EXPECT_EQ(CountLines(r.tw.log(), "contains On Close") + CountLines(r.tw.log(), "contains On Open"), 0);
}

TEST(LockerObject, WhileAPopUpIsOpenATapChangesNothingAndALockerOffByItselfStaysOff) {
  Room r;
  ASSERT_TRUE(r.loaded);
  EnableDisableItems* blocker = EnableDisableItems::instance;
  ASSERT_NE(blocker, nullptr);
  r.Locker("Box")->SetEnabled(false);  // off for its own reasons before the pop-up

  blocker->DisableInteractiveItems();
  r.TapAt(kCupboardDoor);
  r.TapAt(kBoxLid);
  EXPECT_EQ(r.Locker("Cupboard")->CurrentState(), lockerState::close);
  EXPECT_EQ(r.Locker("Box")->CurrentState(), lockerState::close);

  blocker->EnableInteractiveItems();
  EXPECT_TRUE(r.Locker("Cupboard")->enabled());
  EXPECT_FALSE(r.Locker("Box")->enabled());
  r.TapAt(kCupboardDoor);
  r.TapAt(kBoxLid);
  EXPECT_EQ(r.Locker("Cupboard")->CurrentState(), lockerState::open);
  EXPECT_EQ(r.Locker("Box")->CurrentState(), lockerState::close);
}

TEST(LockerObject, TheCameraStaysStillWhileTheFingerIsOnIt) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.tw.FingerDown(WorldPoint{kCupboardDoor.x, kCupboardDoor.y});
  r.tw.StepFrames(5);
  EXPECT_TRUE(CameraController::stop);
  r.tw.FingerUp();
  r.tw.StepFrames(1);
  EXPECT_FALSE(CameraController::stop);
}

}  // namespace
