// The bedroom ("3-Bedroom") on the shipped content: the play-through of tests/scripts/bedroom.txt,
// the blocker's lists against what the finger can reach in the room, and random play after which
// nothing a child let go of is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "activities/locker_object.h"
#include "app/game_registry.h"
#include "core/activity.h"
#include "core/enable_disable_items.h"
#include "core/interactable.h"
#include "core/main_script.h"
#include "core/placing_object_data.h"
#include "core/sort_order_script.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/bounds_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"
#include "room_checks.h"
#include "support/game_run.h"

namespace {

constexpr const char* kBedroom = "3-Bedroom";

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

TEST(BedroomTest, APlayThroughAsAChildPlaysEndsAsTheScriptExpects) { room_checks::ExpectThePlayThroughPasses("bedroom.txt"); }

TEST(BedroomTest, TheBlockerListsEveryThingTheFingerCanReach) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kBedroom)) << tw.loadErrors();
  tw.StepFrames(2);
  room_checks::ExpectTheBlockerListsEveryThingTheFingerCanReach(tw, 30 + 4);
  StartNewRun();
}

TEST(BedroomTest, EveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kBedroom)) << tw.loadErrors();
  tw.StepFrames(1);
  room_checks::ExpectEveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture(tw);
  StartNewRun();
}

TEST(BedroomTest, AfterRandomPlayNothingIsLost) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kBedroom)) << tw.loadErrors();
  tw.StepSeconds(1.5f);
  room_checks::RandomPlay play;
  play.fewestItems = 16;
  play.settleSeconds = 1.5f;
  // Clothes, glasses and hats go home whenever nobody wears them, and a shut chest keeps its toys,
  // so fewer gestures here leave a thing somewhere new than in a room of loose toys.
  // A pop-up opened by the storybook or the frame covers the room until its tick is pressed.
  play.afterGesture = [](TestWorld& tw, std::mt19937& rng) {
    for (const char* done : {"Bedroom UI/Book Panel/Done", "Bedroom UI/Photo Chooser/Done"}) {
      GameObject* button = tw.Find(done);
      if (!button || !button->activeInHierarchy() || std::uniform_real_distribution<float>(0, 1)(rng) < 0.3f) continue;
      const Rect r = button->GetComponent<RectTransform>()->screenRect();
      tw.Tap(ScreenPoint{r.x + r.width / 2, r.y + r.height / 2});
      tw.StepSeconds(0.3f);
    }
  };
  room_checks::PlayRandomlyAndExpectNothingLost(tw, play);
  StartNewRun();
}

}  // namespace
