// The rooftop ("5-Rooftop") on the shipped content: the play-through of tests/scripts/rooftop.txt,
// the blocker's lists against what the finger can reach, the size of every touch target, and random play after which nothing a child let go of is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ambient/day_and_night_animation.h"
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
#include "platform/world/world.h"
#include "room_checks.h"
#include "support/game_run.h"

namespace {

constexpr const char* kRooftop = "5-Rooftop";

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

TEST(RooftopTest, APlayThroughAsAChildPlaysEndsAsTheScriptExpects) {
  // The script's last steps are at day again, after a whole night.
  room_checks::ExpectThePlayThroughPasses("rooftop.txt", [] { EXPECT_TRUE(DayAndNightAnimation::isDayTime); });
}

TEST(RooftopTest, TheBlockerListsEveryThingTheFingerCanReach) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kRooftop)) << tw.loadErrors();
  tw.StepFrames(2);
  // Not yet the 30 things of a finished room: it is still being filled.
  room_checks::ExpectTheBlockerListsEveryThingTheFingerCanReach(tw, 20);
  StartNewRun();
}

TEST(RooftopTest, EveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kRooftop)) << tw.loadErrors();
  tw.StepFrames(1);
  room_checks::ExpectEveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture(tw);
  StartNewRun();
}

TEST(RooftopTest, AfterRandomPlayNothingIsLost) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kRooftop)) << tw.loadErrors();
  tw.StepSeconds(1.5f);
  room_checks::RandomPlay play;
  play.fewestItems = 16;
  play.settleSeconds = 1.5f + 6.5f;
  // Every pour settles too: a watering takes about 6 s. Balloons and the kite float home when let
  // go, so not every gesture leaves a thing elsewhere.
  room_checks::PlayRandomlyAndExpectNothingLost(tw, play);
  StartNewRun();
}

}  // namespace
