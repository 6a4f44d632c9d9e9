// Random play: many random taps and drags, as a child's, on the shipped content. In the
// playground, after every settled gesture nothing is lost: every draggable is inside the room, at
// its own size, off the drag layer, and in a point, in an area, on ground or back home. Across the
// whole game (from the splash, through every scene the fingers reach), nothing logs an error.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "core/interactable.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"
#include "stress/play_invariants.h"
#include "support/game_run.h"

namespace {

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

bool Near(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

struct Gestures {
  explicit Gestures(uint32_t seed) : rng(seed) {}
  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
  int Index(size_t n) { return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(rng); }
  ScreenPoint AnyPixel(TestWorld& tw) {
    const ScreenMapping screen = tw.screen();
    return ScreenPoint{Uniform(0, static_cast<float>(screen.widthPixels)), Uniform(0, static_cast<float>(screen.heightPixels))};
  }
  std::mt19937 rng;
};

TEST(RandomPlayTest, InThePlaygroundNothingIsEverLost) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene("playground")) << tw.loadErrors();
  tw.StepFrames(3);
  std::vector<Interactable*> items;
  FindObjectsOfType(items);
  ASSERT_GT(items.size(), 5u);

  Gestures g(20261223);
  int gesturesThatMovedSomething = 0;
  std::vector<Vec3> before(items.size());
  for (int gesture = 0; gesture < 150; ++gesture) {
    for (size_t i = 0; i < items.size(); ++i) before[i] = items[i]->transform()->position();
    const float kind = g.Uniform(0, 1);
    if (kind < 0.65f) {
      // Take a thing where it is drawn and let go anywhere, sometimes touching again at once.
      const SpriteRenderer* sprite = items[g.Index(items.size())]->GetComponentInChildren<SpriteRenderer>();
      ASSERT_NE(sprite, nullptr);
      const Vec2 from = sprite->bounds().center();
      tw.Drag(WorldPoint{from.x, from.y}, g.AnyPixel(tw), g.Uniform(0.05f, 0.6f));
      if (g.Uniform(0, 1) < 0.2f) tw.Tap(g.AnyPixel(tw));  // within the release's 0.05 s
    } else if (kind < 0.85f) {
      tw.Drag(g.AnyPixel(tw), g.AnyPixel(tw), g.Uniform(0.05f, 0.6f));  // pans, or a drag of whatever is there
    } else {
      tw.Tap(g.AnyPixel(tw));  // the pop-up button and its close button among the rest
    }
    tw.StepSeconds(1.2f);  // every fall, move into a point, swallow and return settles
    for (size_t i = 0; i < items.size(); ++i) {
      if (!Near(before[i], items[i]->transform()->position())) {
        ++gesturesThatMovedSomething;
        break;
      }
    }
    for (const Interactable* item : items) {
      const std::string lost = play_invariants::Lost(*item);
      EXPECT_EQ(lost, "") << item->gameObject()->name << " after gesture " << gesture;
    }
    if (HasFailure()) break;
  }
  EXPECT_GT(gesturesThatMovedSomething, 60) << "most gestures should take something somewhere";
  for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(RandomPlayTest, RoamingTheWholeGameFromTheSplashLogsNoError) {
  StartNewRun();
  TestWorld tw(GameOptions());
  // A device that has seen the privacy note, so random fingers are not held at it.
  tw.prefs().SetInt("AdsPopUp", 1);
  tw.prefs().SetInt("ConsentSet", 1);
  ASSERT_TRUE(tw.LoadScene("Splash")) << tw.loadErrors();
  tw.StepSeconds(4);
  Gestures g(7);
  std::vector<std::string> visited;
  for (int gesture = 0; gesture < 1200; ++gesture) {
    if (g.Uniform(0, 1) < 0.6f)
      tw.Tap(g.AnyPixel(tw));
    else
      tw.Drag(g.AnyPixel(tw), g.AnyPixel(tw), g.Uniform(0.05f, 0.5f));
    if (g.Uniform(0, 1) < 0.05f) tw.BackKey();
    tw.StepSeconds(g.Uniform(0.1f, 1.5f));
    const std::string& scene = tw.world().scenes().activeSceneName();
    if (visited.empty() || visited.back() != scene) visited.push_back(scene);
  }
  for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  EXPECT_GT(visited.size(), 6u) << "the fingers should have found their way through several scenes";
  StartNewRun();
}

}  // namespace
