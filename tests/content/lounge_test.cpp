// The lounge ("4-Lounge") on the shipped content: the play-through of tests/scripts/lounge.txt (three
// visits on one preferences file, the hidden game completed in the second and still done in the
// third), the blocker's lists against what the finger can reach, the touch targets against what
// they draw, and random play after which nothing a child let go of is lost.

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
#include "platform/ui/rect_transform.h"
#include "room_checks.h"
#include "support/game_run.h"

namespace {

constexpr const char* kLounge = "4-Lounge";

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

TEST(LoungeTest, APlayThroughOverThreeVisitsEndsAsTheScriptExpects) { room_checks::ExpectThePlayThroughPasses("lounge.txt"); }

TEST(LoungeTest, TheBlockerListsEveryThingTheFingerCanReach) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kLounge)) << tw.loadErrors();
  tw.StepFrames(2);
  // Thirty things of the room's own besides the four characters.
  room_checks::ExpectTheBlockerListsEveryThingTheFingerCanReach(tw, 30 + 4);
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

TEST(LoungeTest, AfterRandomPlayNothingIsLost) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kLounge)) << tw.loadErrors();
  tw.StepSeconds(1.5f);
  room_checks::RandomPlay play;
  play.fewestItems = 11;
  // A bag carried to the tank or the bowl is poured for about three seconds before it comes down.
  play.settleSeconds = 1.5f;
  play.afterGesture = [](TestWorld& tw, std::mt19937& rng) {
    // The snack pop-up covers the room until it is put away, as a child soon does.
    GameObject* close = tw.Find("Lounge UI/Bowl Panel/Close");
    if (close && close->activeInHierarchy() && std::uniform_real_distribution<float>(0, 1)(rng) < 0.7f) {
      const Rect r = close->GetComponent<RectTransform>()->screenRect();
      tw.Tap(ScreenPoint{r.x + r.width / 2, r.y + r.height / 2});
      tw.StepSeconds(0.3f);
    }
    for (const char* bag : {"Fish Bag", "Food Bag"}) {
      const GameObject* poured = tw.Find(bag);
      for (int wait = 0; poured && wait < 10 && poured->GetComponent<SpriteRenderer>()->sortingLayerName == "Drag_Layer"; ++wait)
        tw.StepSeconds(0.5f);
    }
  };
  room_checks::PlayRandomlyAndExpectNothingLost(tw, play);
  StartNewRun();
}

}  // namespace
