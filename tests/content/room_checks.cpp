/*
 * Runs a room's content through gtest expectations, so a failure lands on whichever test called
 * in. The play-through builds and destroys its own world around a script, while the other three
 * checks work on a world the caller has already opened. Two of those read the scene as it stands
 * and pick their objects by `SortOrderScript` plus a collider; the last one drives the world with
 * gestures and compares positions before and after. A failed ASSERT leaves just the check it is
 * in, and the calling test carries on.
 */
#include "room_checks.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <cmath>
#include <vector>

#include "activities/locker_object.h"
#include "app/game_registry.h"
#include "core/activity.h"
#include "core/enable_disable_items.h"
#include "core/interactable.h"
#include "core/sort_order_script.h"
#include "core/tag_names.h"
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
#include "stress/play_invariants.h"
#include "support/game_run.h"

namespace room_checks {
namespace {

using play_invariants::OfACharacter;

// Compares x and y alone, each to within 0.01, so a change of depth does not count as a move.
bool Near(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

}  // namespace

void ExpectThePlayThroughPasses(const std::string& script, const std::function<void()>& atEnd) {
  namespace fs = std::filesystem;
  // The script's name and the process id keep test processes running side by side out of each
  // other's preferences.
  const fs::path prefs = fs::temp_directory_path() / ("playhouse_" + script + "_" + std::to_string(::getpid()) + ".txt");
  // A process id can come round again, so a file left under the same name must not leak into this
  // run.
  fs::remove(prefs);
  StartNewRun();
  {
    // The inner block sets the order: `atEnd` and the log need the world alive, and the world is
    // gone before the closing StartNewRun and the removal of its preferences file.
    TestWorldOptions options;
    options.registerComponents = &RegisterGameComponents;
    options.prefsPath = prefs.string();
    TestWorld tw(options);
    ScriptRunner runner(tw);
    const ScriptResult result = runner.RunFile(std::string(PLAYHOUSE_TEST_SCRIPTS) + "/" + script);
    EXPECT_TRUE(result.passed) << result.failure;
    // `atEnd` defaults to an empty function, and calling one throws.
    if (atEnd) atEnd();
    for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  StartNewRun();
  fs::remove(prefs);
}

void ExpectTheBlockerListsEveryThingTheFingerCanReach(TestWorld& tw, int minimumTouchables) {
  std::vector<EnableDisableItems*> blockers;
  FindObjectsOfType(blockers, true);
  ASSERT_EQ(blockers.size(), 1u);
  const EnableDisableItems& blocker = *blockers.front();
  // Matches by identity, not by name: a listed object of the same name does not stand in for this
  // one.
  const auto listed = [](const std::vector<Ref<GameObject>>& list, const GameObject& object) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& ref) { return ref.Get() == &object; });
  };
  std::vector<SortOrderScript*> pickable;
  FindObjectsOfType(pickable, true);
  int touchables = 0;
  // The first matching branch decides the list, so the order matters: a locker that also starts an
  // activity is looked for among the lockers alone. An object that fits no branch still counts as
  // touchable.
  for (const SortOrderScript* order : pickable) {
    const GameObject& object = *order->gameObject();
    if (!object.GetComponent<Collider2D>() || OfACharacter(object)) continue;
    ++touchables;
    if (object.CompareTag(tags::Character)) {
      EXPECT_TRUE(listed(blocker.characterObject, object)) << object.name << " is not among the characters";
    } else if (object.GetComponent<LockerObject>()) {
      EXPECT_TRUE(listed(blocker.lockers, object)) << object.name << " is not among the lockers";
    } else if (FindActivityToStart(object).activity) {
      EXPECT_TRUE(listed(blocker.tapObject, object)) << object.name << " is not among the tap props";
    } else if (object.GetComponent<Interactable>()) {
      EXPECT_TRUE(listed(blocker.dragObject, object)) << object.name << " is not among the draggable things";
    }
  }
  // Without this floor, a room where the search found nothing would pass with no object checked.
  EXPECT_GE(touchables, minimumTouchables) << "things to drag or tap, the characters among them";
}

void ExpectEveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture(TestWorld& tw) {
  constexpr float kSmallestTouch = 1.2f;  // world units across, the larger side of a touch target
  constexpr float kThinnestTouch = 0.8f;  // and the smaller one
  constexpr float kOutline = 0.06f;       // a drawn outline may stick out of the collider this much
  const GameObject* background = tw.Find("Background");
  ASSERT_NE(background, nullptr);
  const Bounds2D picture = background->GetComponent<SpriteRenderer>()->bounds();
  std::vector<SortOrderScript*> pickable;
  FindObjectsOfType(pickable, true);
  for (const SortOrderScript* order : pickable) {
    const GameObject& object = *order->gameObject();
    const Collider2D* collider = object.GetComponent<Collider2D>();
    if (!collider || object.CompareTag(tags::Character) || OfACharacter(object)) continue;
    SCOPED_TRACE(object.name);
    const Bounds2D touch = collider->bounds();
    const Vec2 size = touch.size();
    // The 0.01 absorbs rounding. A collider of 1.3 by 0.85 passes both lines; one of 1.3 by 0.7
    // fails the second.
    EXPECT_GE(std::max(size.x, size.y), kSmallestTouch - 0.01f);
    EXPECT_GE(std::min(size.x, size.y), kThinnestTouch - 0.01f);
    // Each side is tested one way, so a collider larger than its art passes. For art from -1 to 1
    // in x, the collider must start at -0.94 or before and end at 0.94 or beyond. An object with
    // no sprite of its own skips this step.
    if (const SpriteRenderer* drawn = object.GetComponent<SpriteRenderer>()) {
      const Bounds2D art = drawn->bounds();
      EXPECT_LE(touch.min.x, art.min.x + kOutline);
      EXPECT_LE(touch.min.y, art.min.y + kOutline);
      EXPECT_GE(touch.max.x, art.max.x - kOutline);
      EXPECT_GE(touch.max.y, art.max.y - kOutline);
    }
    // The centre alone has to be inside; a collider may overlap the picture's edge.
    EXPECT_TRUE(picture.Contains(touch.center())) << "outside the picture";
  }
}

void PlayRandomlyAndExpectNothingLost(TestWorld& tw, const RandomPlay& play) {
  const std::string scene = tw.world().scenes().activeSceneName();
  std::vector<Interactable*> items;
  FindObjectsOfType(items, true);
  ASSERT_GE(items.size(), play.fewestItems);

  // A fixed seed lets a failing gesture number be reproduced. `afterGesture` draws from the same
  // generator, so a change in its draws shifts every later gesture.
  std::mt19937 rng(20261226);
  const auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  // Anywhere but the top corners, where the exit and settings buttons take the child out of play
  // (the way out is the room tests' own).
  const auto anyPixel = [&] {
    const ScreenMapping screen = tw.screen();
    const float w = static_cast<float>(screen.widthPixels), h = static_cast<float>(screen.heightPixels);
    ScreenPoint p{uniform(0, w), uniform(0, h)};
    // Draws again until the point is outside both corners; y grows upwards. On a 480 by 270 screen
    // it rejects y above 210.6 where x is below 67.2 or above 412.8.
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
      // The 10 pixel margin keeps the finger from landing on the very edge of the screen.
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
    // With nothing in view, a low `kind` falls through to the drag below, so 0.4 then gives a drag
    // between two random pixels. The test for empty also keeps `shown.size() - 1` from wrapping
    // round.
    if (kind < 0.65f && !shown.empty()) {
      // Take a thing where it is drawn and let go anywhere.
      const Vec2 from = shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(rng)];
      tw.Drag(WorldPoint{from.x, from.y}, anyPixel(), uniform(0.1f, 0.6f));
    } else if (kind < 0.85f) {
      tw.Drag(anyPixel(), anyPixel(), uniform(0.1f, 0.6f));  // pans, or carries whatever is there
    } else {
      tw.Tap(anyPixel());  // the bar's button and the room's tap props among the rest
    }
    tw.StepSeconds(play.settleSeconds);  // every fall, move into a point and meal settles
    if (play.afterGesture) play.afterGesture(tw, rng);
    // Comes before `items` is used again: those pointers were collected from the room open at the
    // start, and the loop cannot go on in another scene.
    ASSERT_EQ(tw.world().scenes().activeSceneName(), scene) << "after gesture " << gesture;
    for (size_t i = 0; i < items.size(); ++i)
      if (!Near(before[i], items[i]->transform()->position())) {
        // Counts gestures, not things: one that shifts three items adds 1, and a thing that is
        // back in place once settled adds nothing.
        ++moved;
        break;
      }
    for (const Interactable* item : items) {
      if (!item->gameObject()->activeInHierarchy()) continue;  // hidden (in a shut chest)
      const Transform* parent = item->transform()->parent();
      EXPECT_EQ(Lost(*item), "") << item->gameObject()->name << " after gesture " << gesture << ", at "
                                 << item->transform()->position().x << " " << item->transform()->position().y << " in "
                                 << (parent ? parent->gameObject()->name : std::string("the room"));
    }
    // Stops at the first bad gesture, so one lost thing is not reported again after each later
    // one. A failure from earlier in the same test also ends the loop, after one gesture.
    if (::testing::Test::HasFailure()) break;
  }
  // The comparison is strict: with `fewestMoved` at 15, it takes 16 gestures to pass.
  EXPECT_GT(moved, play.fewestMoved) << "many gestures should take something somewhere";
  for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace room_checks
