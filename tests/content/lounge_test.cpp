// The lounge ("4-Lounge") on the shipped content: the play-through of tests/scripts/lounge.txt (two
// visits on one preferences file, the hidden game completed in the second), the blocker's lists
// against what the finger can reach, and the touch targets against what they draw.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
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
#include "platform/script/script_runner.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLounge = "4-Lounge";

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

bool OfACharacter(const GameObject& object) {
  for (const Transform* t = object.transform()->parent(); t; t = t->parent())
    if (t->gameObject()->CompareTag("Character")) return true;
  return false;
}

TEST(LoungeTest, APlayThroughOverTwoVisitsEndsAsTheScriptExpects) {
  const fs::path prefs = fs::temp_directory_path() / ("playhouse_lounge_" + std::to_string(::getpid()) + ".txt");
  fs::remove(prefs);
  StartNewRun();
  {
    TestWorldOptions options = GameOptions();
    options.prefsPath = prefs.string();
    TestWorld tw(options);
    ScriptRunner runner(tw);
    const ScriptResult result = runner.RunFile(std::string(PLAYHOUSE_TEST_SCRIPTS) + "/lounge.txt");
    EXPECT_TRUE(result.passed) << result.failure;
    for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  StartNewRun();
  fs::remove(prefs);
}

// Whatever a pop-up, an emoji menu or the hidden game's reveal must switch off is in the blocker's
// lists: a prop left out would answer a finger while the camera flies to the cassette player.
TEST(LoungeTest, TheBlockerListsEveryThingTheFingerCanReach) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kLounge)) << tw.loadErrors();
  tw.StepFrames(2);
  std::vector<EnableDisableItems*> blockers;
  FindObjectsOfType(blockers, true);
  ASSERT_EQ(blockers.size(), 1u);
  const EnableDisableItems& blocker = *blockers.front();
  const auto listed = [](const std::vector<Ref<GameObject>>& list, const GameObject& object) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& ref) { return ref.Get() == &object; });
  };
  std::vector<SortOrderScript*> pickable;
  FindObjectsOfType(pickable, true);
  for (const SortOrderScript* order : pickable) {
    const GameObject& object = *order->gameObject();
    if (!object.GetComponent<Collider2D>() || OfACharacter(object)) continue;
    if (object.CompareTag("Character")) {
      EXPECT_TRUE(listed(blocker.characterObject, object)) << object.name << " is not among the characters";
    } else if (FindActivityToStart(object).activity) {
      EXPECT_TRUE(listed(blocker.tapObject, object)) << object.name << " is not among the tap props";
    } else if (object.GetComponent<Interactable>()) {
      EXPECT_TRUE(listed(blocker.dragObject, object)) << object.name << " is not among the draggable things";
    }
  }
  StartNewRun();
}

// Every touchable is at least as big as it is drawn (an outline may stick out a little), big
// enough for a small finger, and inside the picture; the characters' parts are the templates'.
TEST(LoungeTest, EveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture) {
  constexpr float kSmallestTouch = 1.2f;  // world units across, the larger side of a touch target
  constexpr float kThinnestTouch = 0.8f;  // and the smaller one
  constexpr float kOutline = 0.06f;       // a drawn outline may stick out of the collider this much
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kLounge)) << tw.loadErrors();
  tw.StepFrames(1);
  const GameObject* background = tw.Find("Background");
  ASSERT_NE(background, nullptr);
  const Bounds2D picture = background->GetComponent<SpriteRenderer>()->bounds();

  std::vector<SortOrderScript*> pickable;
  FindObjectsOfType(pickable, true);
  for (const SortOrderScript* order : pickable) {
    const GameObject& object = *order->gameObject();
    const Collider2D* collider = object.GetComponent<Collider2D>();
    if (!collider || object.CompareTag("Character") || OfACharacter(object)) continue;
    SCOPED_TRACE(object.name);
    const Bounds2D touch = collider->bounds();
    const Vec2 size = touch.size();
    EXPECT_GE(std::max(size.x, size.y), kSmallestTouch - 0.01f);
    EXPECT_GE(std::min(size.x, size.y), kThinnestTouch - 0.01f);
    if (const SpriteRenderer* drawn = object.GetComponent<SpriteRenderer>()) {
      const Bounds2D art = drawn->bounds();
      EXPECT_LE(touch.min.x, art.min.x + kOutline);
      EXPECT_LE(touch.min.y, art.min.y + kOutline);
      EXPECT_GE(touch.max.x, art.max.x - kOutline);
      EXPECT_GE(touch.max.y, art.max.y - kOutline);
    }
    EXPECT_TRUE(picture.Contains(touch.center())) << "outside the picture";
  }
  StartNewRun();
}

}  // namespace
