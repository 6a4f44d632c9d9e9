// The lounge ("4-Lounge") on the shipped content: the play-through of tests/scripts/lounge.txt (two
// visits on one preferences file, the hidden game completed in the second), the blocker's lists
// against what the finger can reach, and the touch targets against what they draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "core/activity.h"
#include "core/enable_disable_items.h"
#include "core/interactable.h"
#include "core/sort_order_script.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/bounds_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "room_checks.h"
#include "support/game_run.h"

namespace {

constexpr const char* kLounge = "4-Lounge";

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

TEST(LoungeTest, APlayThroughOverTwoVisitsEndsAsTheScriptExpects) { room_checks::ExpectThePlayThroughPasses("lounge.txt"); }

TEST(LoungeTest, TheBlockerListsEveryThingTheFingerCanReach) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kLounge)) << tw.loadErrors();
  tw.StepFrames(2);
  // Not yet the 30 things of a finished room: it is still being filled.
  room_checks::ExpectTheBlockerListsEveryThingTheFingerCanReach(tw, 28);
  StartNewRun();
}

TEST(LoungeTest, EveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kLounge)) << tw.loadErrors();
  tw.StepFrames(1);
  room_checks::ExpectEveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture(tw);
  StartNewRun();
}

}  // namespace
