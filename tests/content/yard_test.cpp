// The yard ("6-yard") on the shipped content: the play-through of tests/scripts/yard.txt, the
// blocker's lists against what the finger can reach in the room, the touch targets, and random play
// after which nothing a child let go of is lost.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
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
#include "platform/script/script_runner.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"
#include "room_checks.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kYard = "6-yard";

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

TEST(YardTest, APlayThroughAsAChildPlaysEndsAsTheScriptExpects) {
  const fs::path prefs = fs::temp_directory_path() / ("playhouse_yard_" + std::to_string(::getpid()) + ".txt");
  fs::remove(prefs);
  StartNewRun();
  {
    TestWorldOptions options = GameOptions();
    options.prefsPath = prefs.string();
    TestWorld tw(options);
    ScriptRunner runner(tw);
    const ScriptResult result = runner.RunFile(std::string(PLAYHOUSE_TEST_SCRIPTS) + "/yard.txt");
    EXPECT_TRUE(result.passed) << result.failure;
    for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  StartNewRun();
  fs::remove(prefs);
}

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

bool Near(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

TEST(YardTest, AfterRandomPlayNothingIsLost) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kYard)) << tw.loadErrors();
  tw.StepSeconds(1.5f);
  std::vector<Interactable*> items;
  FindObjectsOfType(items, true);
  ASSERT_GE(items.size(), 8u);

  std::mt19937 rng(20261226);
  const auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  // Anywhere but the top corners, where the exit and settings buttons take the child out of play
  // (the way out is the room tests' own).
  const auto anyPixel = [&] {
    const ScreenMapping screen = tw.screen();
    const float w = static_cast<float>(screen.widthPixels), h = static_cast<float>(screen.heightPixels);
    ScreenPoint p{uniform(0, w), uniform(0, h)};
    while (p.y > h - 0.22f * h && (p.x < 0.14f * w || p.x > w - 0.14f * w))
      p = ScreenPoint{uniform(0, w), uniform(0, h)};
    return p;
  };
  // The things shown in the view now: the camera pans, so a child takes what it sees.
  const auto inView = [&] {
    const ScreenMapping screen = tw.screen();
    std::vector<Vec2> centres;
    for (const Interactable* item : items) {
      const SpriteRenderer* sprite = item->GetComponentInChildren<SpriteRenderer>();
      if (!sprite || !item->gameObject()->activeInHierarchy()) continue;
      const Vec2 centre = sprite->bounds().center();
      const Vec2 px = screen.WorldToScreen(centre);
      if (px.x > 10 && px.x < screen.widthPixels - 10 && px.y > 10 && px.y < screen.heightPixels - 10)
        centres.push_back(centre);
    }
    return centres;
  };
  int moved = 0;
  for (int gesture = 0; gesture < 150; ++gesture) {
    std::vector<Vec3> before;
    for (const Interactable* item : items) before.push_back(item->transform()->position());
    const float kind = uniform(0, 1);
    const std::vector<Vec2> shown = inView();
    if (kind < 0.65f && !shown.empty()) {
      // Take a thing where it is drawn and let go anywhere.
      const Vec2 from = shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(rng)];
      tw.Drag(WorldPoint{from.x, from.y}, anyPixel(), uniform(0.1f, 0.6f));
    } else if (kind < 0.85f) {
      tw.Drag(anyPixel(), anyPixel(), uniform(0.1f, 0.6f));  // pans, or carries whatever is there
    } else {
      tw.Tap(anyPixel());  // the bar's button among the rest
    }
    tw.StepSeconds(1.5f);  // every fall and move into a point settles
    // A pour of the soil bed takes the bag or the bucket for several seconds more; it is settled
    // once the pour has put it down.
    const auto pouring = [&] {
      for (const Interactable* item : items) {
        const GameObject& object = *item->gameObject();
        if (!object.CompareTag("seedBag") && !object.CompareTag("waterBucket")) continue;
        if (object.GetComponent<SpriteRenderer>()->sortingLayerName == "Drag_Layer") return true;
      }
      return false;
    };
    for (int second = 0; second < 12 && pouring(); ++second) tw.StepSeconds(1);
    ASSERT_EQ(tw.world().scenes().activeSceneName(), kYard) << "after gesture " << gesture;
    for (size_t i = 0; i < items.size(); ++i)
      if (!Near(before[i], items[i]->transform()->position())) {
        ++moved;
        break;
      }
    for (const Interactable* item : items) {
      if (!item->gameObject()->activeInHierarchy()) continue;
      const Transform* parent = item->transform()->parent();
      EXPECT_EQ(room_checks::Lost(*item), "") << item->gameObject()->name << " after gesture " << gesture << ", at "
                                 << item->transform()->position().x << " " << item->transform()->position().y << " in "
                                 << (parent ? parent->gameObject()->name : std::string("the room"));
    }
    if (HasFailure()) break;
  }
  EXPECT_GT(moved, 15) << "many gestures should take something somewhere";
  for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  StartNewRun();
}

}  // namespace
