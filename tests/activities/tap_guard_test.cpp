// The test every state prop's tap passes first, played on each of the seven props of the room:
// a disabled prop, a prop tapped while something is carried, and a tap meant for the UI change
// nothing and leave the camera free.

#include <gtest/gtest.h>

#include "activities/state_props_room.h"
#include "core/camera_controller.h"
#include "core/item_mover.h"
#include "core/main_script.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "shell/game_manager.h"

namespace {

using state_props::kProps;
using state_props::Prop;
using state_props::Room;

constexpr float kPixelsPerUnit = 72;  // 720 px show 10 world units

// The UI's Cover button shown over a world point (the camera stays at the origin).
void CoverAt(Room& r, Vec2 world) {
  GameObject* cover = r.Find("Canvas/Cover");
  cover->GetComponent<RectTransform>()->anchoredPosition = {world.x * kPixelsPerUnit, world.y * kPixelsPerUnit};
  cover->SetActive(true);
  r.tw.StepFrames(1);
}

TEST(TapGuard, ADisabledPropIgnoresTheTapAndLeavesTheCameraFree) {
  for (const Prop& p : kProps) {
    SCOPED_TRACE(p.name);
    Room r;
    ASSERT_TRUE(r.loaded);
    const std::string before = r.StateOf(p.name);
    r.ActivityOf(p.name)->SetEnabled(false);
    r.tw.FingerDown(WorldPoint{p.tapAt.x, p.tapAt.y});
    r.tw.StepFrames(1);
    EXPECT_FALSE(CameraController::stop) << "a rejected tap does not hold the camera";
    r.tw.FingerUp();
    r.tw.StepSeconds(0.5f);
    EXPECT_EQ(r.StateOf(p.name), before);

    r.ActivityOf(p.name)->SetEnabled(true);  // the same tap, enabled, does change it
    r.TapAt(p.tapAt);
    EXPECT_NE(r.StateOf(p.name), before);
  }
}

// The item mover holds every touch-begin while a drag lasts, so with one finger only a caller by
// name (an animation event, a button binding) can start a prop while something is carried: the
// prop is started so, with the finger still carrying the toy.
TEST(TapGuard, WhileSomethingIsCarriedThePropIgnoresBeingStarted) {
  for (const Prop& p : kProps) {
    SCOPED_TRACE(p.name);
    Room r;
    ASSERT_TRUE(r.loaded);
    const std::string before = r.StateOf(p.name);
    const Vec3 toy = r.At("Toy");
    r.tw.FingerDown(WorldPoint{toy.x, toy.y});
    r.tw.StepFrames(1);
    r.tw.FingerMoveTo(WorldPoint{toy.x - 1, toy.y + 1});
    r.tw.StepFrames(1);
    ASSERT_EQ(ItemMover::selectedItem.Get(), r.Find("Toy"));
    r.ActivityOf(p.name)->CallMethod("StartActivity");
    r.tw.StepFrames(1);
    EXPECT_EQ(r.StateOf(p.name), before);

    r.tw.FingerUp();  // a tap on the prop after the drop does reach it
    r.tw.StepSeconds(0.5f);
    ASSERT_FALSE(ItemMover::selectedItem);
    r.TapAt(p.tapAt);
    EXPECT_NE(r.StateOf(p.name), before);
  }
}

TEST(TapGuard, ATapOnAUiButtonOverThePropChangesNothing) {
  for (const bool touchCondition : {true, false}) {
    for (const Prop& p : kProps) {
      SCOPED_TRACE(std::string(p.name) + (touchCondition ? ", reading the finger" : ", reading the mouse"));
      Room r;
      ASSERT_TRUE(r.loaded);
      GameManager::enableTouchCondition = touchCondition;
      const std::string before = r.StateOf(p.name);
      CoverAt(r, p.tapAt);
      r.TapAt(p.tapAt);
      EXPECT_EQ(r.StateOf(p.name), before);
    }
  }
}

// The input hub already holds back a touch-begin on the UI, by the pointer that begins it; the
// guard asks about the other pointer when the state record says so. A mouse and a finger used at
// once (a tablet with a mouse) show which one it reads.
TEST(TapGuard, EnableTouchConditionChoosesWhetherTheFingerOrTheMouseIsAskedAboutTheUi) {
  struct Case {
    const char* what;
    bool enableTouchCondition;
    bool hubReadsMouse;  // the hub's isTouchEnabled cleared: the mouse taps, the finger rests on the UI
    bool changed;
  };
  const Case cases[] = {
      {"finger taps, mouse over the UI, the finger is asked", true, false, true},
      {"finger taps, mouse over the UI, the mouse is asked", false, false, false},
      {"mouse taps, finger on the UI, the finger is asked", true, true, false},
      {"mouse taps, finger on the UI, the mouse is asked", false, true, true},
  };
  for (const Case& c : cases) {
    for (const Prop& p : kProps) {
      SCOPED_TRACE(std::string(c.what) + ": " + p.name);
      Room r;
      ASSERT_TRUE(r.loaded);
      GameManager::enableTouchCondition = c.enableTouchCondition;
      r.tw.input().simulateMouseWithTouches = false;
      // The cover lies beside the prop, and takes no selection, so only the pointer's place counts.
      const Vec2 beside{p.tapAt.x, p.tapAt.y > 0 ? 1.2f : -3};
      CoverAt(r, beside);
      r.Find("Canvas/Cover")->GetComponent<Button>()->interactable = false;
      const std::string before = r.StateOf(p.name);
      if (c.hubReadsMouse) {
        MainScript::instance->isTouchEnabled = false;
        r.tw.FingerDown(WorldPoint{beside.x, beside.y});
        r.tw.StepFrames(1);
        r.tw.Click(WorldPoint{p.tapAt.x, p.tapAt.y});
        r.tw.FingerUp();
      } else {
        r.tw.MouseMoveTo(WorldPoint{beside.x, beside.y});
        r.tw.StepFrames(1);
        r.tw.Tap(WorldPoint{p.tapAt.x, p.tapAt.y});
      }
      r.tw.StepFrames(2);
      EXPECT_EQ(r.StateOf(p.name) != before, c.changed);
    }
  }
}

// A prop started by name (a button's binding) while no finger is down and the mouse is over the
// UI: the finger's test passes with no finger, the mouse's does not.
TEST(TapGuard, WithNoFingerDownOnlyTheMousesTestSeesTheUi) {
  for (const bool touchCondition : {true, false}) {
    for (const Prop& p : kProps) {
      SCOPED_TRACE(std::string(p.name) + (touchCondition ? ", reading the finger" : ", reading the mouse"));
      Room r;
      ASSERT_TRUE(r.loaded);
      GameManager::enableTouchCondition = touchCondition;
      CoverAt(r, {0, 0});
      r.tw.MouseMoveTo(WorldPoint{0, 0});
      r.tw.StepFrames(1);
      const std::string before = r.StateOf(p.name);
      r.ActivityOf(p.name)->CallMethod("StartActivity");
      r.tw.StepFrames(1);
      EXPECT_EQ(r.StateOf(p.name) != before, touchCondition);
    }
  }
}

}  // namespace
