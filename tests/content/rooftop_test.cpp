// The rooftop ("5-Rooftop") on the shipped content: the play-through of tests/scripts/rooftop.txt,
// the blocker's lists against what the finger can reach, the size of every touch target, and random play after which nothing a child let go of is lost.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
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
#include "platform/script/script_runner.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"
#include "room_checks.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kRooftop = "5-Rooftop";

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

TEST(RooftopTest, APlayThroughAsAChildPlaysEndsAsTheScriptExpects) {
  const fs::path prefs = fs::temp_directory_path() / ("playhouse_rooftop_" + std::to_string(::getpid()) + ".txt");
  fs::remove(prefs);
  StartNewRun();
  {
    TestWorldOptions options = GameOptions();
    options.prefsPath = prefs.string();
    TestWorld tw(options);
    ScriptRunner runner(tw);
    const ScriptResult result = runner.RunFile(std::string(PLAYHOUSE_TEST_SCRIPTS) + "/rooftop.txt");
    EXPECT_TRUE(result.passed) << result.failure;
    // The script's last steps are at day again, after a whole night.
    EXPECT_TRUE(DayAndNightAnimation::isDayTime);
    for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  StartNewRun();
  fs::remove(prefs);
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

bool Near(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

TEST(RooftopTest, AfterRandomPlayNothingIsLost) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kRooftop)) << tw.loadErrors();
  tw.StepSeconds(1.5f);
  std::vector<Interactable*> items;
  FindObjectsOfType(items, true);
  ASSERT_GT(items.size(), 15u);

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
      tw.Tap(anyPixel());  // the bar's button, the wind button, the pigeons among the rest
    }
    tw.StepSeconds(1.5f);  // every fall, move into a point and meal settles
    tw.StepSeconds(6.5f);  // and every pour: a watering takes about 6 s
    ASSERT_EQ(tw.world().scenes().activeSceneName(), kRooftop) << "after gesture " << gesture;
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
  // Balloons and the kite float home when let go, so not every gesture leaves a thing elsewhere.
  EXPECT_GT(moved, 15) << "many gestures should take something somewhere";
  for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  StartNewRun();
}

}  // namespace
