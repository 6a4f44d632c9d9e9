// The yard ("6-yard") on the shipped content: the play-through of tests/scripts/yard.txt, the
// blocker's lists against what the finger can reach in the room, the touch targets, and random play
// after which nothing a child let go of is lost.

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

constexpr const char* kYard = "6-yard";

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

TEST(YardTest, APlayThroughAsAChildPlaysEndsAsTheScriptExpects) { room_checks::ExpectThePlayThroughPasses("yard.txt"); }

TEST(YardTest, TheBlockerListsEveryThingTheFingerCanReach) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kYard)) << tw.loadErrors();
  tw.StepFrames(2);
  // Not yet the 30 things of a finished room: it is still being filled.
  room_checks::ExpectTheBlockerListsEveryThingTheFingerCanReach(tw, 20);
  StartNewRun();
}

TEST(YardTest, EveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kYard)) << tw.loadErrors();
  tw.StepFrames(1);
  room_checks::ExpectEveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture(tw);
  StartNewRun();
}

TEST(YardTest, AfterRandomPlayNothingIsLost) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kYard)) << tw.loadErrors();
  tw.StepSeconds(1.5f);
  room_checks::RandomPlay play;
  play.fewestItems = 8;
  play.settleSeconds = 1.5f;
  // A pour of the soil bed takes the bag or the bucket for several seconds more; it is settled once
  // the pour has put it down.
  play.afterGesture = [](TestWorld& tw, std::mt19937&) {
    std::vector<Interactable*> items;
    FindObjectsOfType(items, true);
    const auto pouring = [&] {
      for (const Interactable* item : items) {
        const GameObject& object = *item->gameObject();
        if (!object.CompareTag("seedBag") && !object.CompareTag("waterBucket")) continue;
        if (object.GetComponent<SpriteRenderer>()->sortingLayerName == "Drag_Layer") return true;
      }
      return false;
    };
    for (int second = 0; second < 12 && pouring(); ++second) tw.StepSeconds(1);
  };
  room_checks::PlayRandomlyAndExpectNothingLost(tw, play);
  StartNewRun();
}

}  // namespace
