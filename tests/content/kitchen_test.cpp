// The kitchen as a child meets it: tests/scripts/kitchen.txt plays it end to end on the shipped
// content (characters seated and fed, food from the fridge, tea, juice, coins, the jar, the taps,
// the food counter and drops in places that make no sense), and the room keeps the promises of a
// finished room: dense, every touchable at least as big as it is drawn and big enough for a small
// finger, and nothing a child can touch outside the picture; the blocker lists what a finger can
// reach, and after random play nothing a child let go of is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "core/activity.h"
#include "core/interactable.h"
#include "core/sort_order_script.h"
#include "core/tag_names.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/script/script_runner.h"
#include "platform/testing/test_world.h"
#include "room_checks.h"
#include "support/game_run.h"

namespace {

constexpr float kSmallestTouch = 1.2f;  // world units across, the larger side of a touch target
constexpr float kThinnestTouch = 0.8f;  // and the smaller one
constexpr float kOutline = 0.06f;       // a drawn outline may stick out of the collider this much

// The characters and their emoji menus are the templates' and are drawn in parts.
bool OfACharacter(const GameObject& object) {
  for (const Transform* t = object.transform(); t; t = t->parent())
    if (t->gameObject()->CompareTag(tags::Character)) return true;
  return false;
}

TEST(KitchenTest, PlayedAsAChildPlaysItEverythingAnswersAndEndsWhereItShould) {
  StartNewRun();
  TestWorldOptions options;
  options.registerComponents = &RegisterGameComponents;
  TestWorld tw(options);
  ScriptRunner runner(tw);
  const ScriptResult result = runner.RunFile(std::string(PLAYHOUSE_TEST_SCRIPTS) + "/kitchen.txt");
  EXPECT_TRUE(result.passed) << result.failure;
  StartNewRun();
}

TEST(KitchenTest, IsDenseAndEveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture) {
  StartNewRun();
  TestWorldOptions options;
  options.registerComponents = &RegisterGameComponents;
  TestWorld tw(options);
  ASSERT_TRUE(tw.LoadScene("2-Kitchen")) << tw.loadErrors();
  tw.StepFrames(1);

  const GameObject* background = tw.Find("Background");
  ASSERT_NE(background, nullptr);
  const Bounds2D picture = background->GetComponent<SpriteRenderer>()->bounds();

  // What the finger can pick: a collider with a SortOrderScript, including what waits hidden in a
  // closed fridge or cupboard and in the generators' pantry.
  std::vector<SortOrderScript*> pickable;
  FindObjectsOfType<SortOrderScript>(pickable, true);
  int touchables = 0;
  for (const SortOrderScript* order : pickable) {
    const GameObject& object = *order->gameObject();
    const Collider2D* collider = object.GetComponent<Collider2D>();
    if (!collider) continue;
    const bool carried = object.GetComponent<Interactable>() != nullptr;
    const bool tapped = FindActivityToStart(object).activity != nullptr;
    if (!carried && !tapped) continue;
    if (OfACharacter(object)) continue;
    ++touchables;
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
    // The pantry waits above the room until a generator hands its food out.
    const GameObject* parent = object.transform()->parent() ? object.transform()->parent()->gameObject() : nullptr;
    if (parent && parent->name == "Pantry") continue;
    EXPECT_TRUE(picture.Contains(touch.center())) << "outside the picture";
  }
  EXPECT_GE(touchables, 30) << "a room has at least thirty things to drag or tap";
  StartNewRun();
}

TEST(KitchenTest, TheBlockerListsEveryThingTheFingerCanReach) {
  StartNewRun();
  TestWorldOptions options;
  options.registerComponents = &RegisterGameComponents;
  TestWorld tw(options);
  ASSERT_TRUE(tw.LoadScene("2-Kitchen")) << tw.loadErrors();
  tw.StepFrames(2);
  room_checks::ExpectTheBlockerListsEveryThingTheFingerCanReach(tw, 30 + 4);
  StartNewRun();
}

TEST(KitchenTest, AfterRandomPlayNothingIsLost) {
  StartNewRun();
  TestWorldOptions options;
  options.registerComponents = &RegisterGameComponents;
  TestWorld tw(options);
  ASSERT_TRUE(tw.LoadScene("2-Kitchen")) << tw.loadErrors();
  tw.StepSeconds(1.5f);
  room_checks::RandomPlay play;
  play.fewestItems = 25;
  play.settleSeconds = 2;
  // The teapot's pour takes 5.5 s and its flight home a little more: waited out, at most 6 s more,
  // before it is judged (a teapot still lost then is lost).
  const Interactable* teapot = tw.Find("Tea Pot")->GetComponent<Interactable>();
  play.afterGesture = [teapot](TestWorld& tw, std::mt19937&) {
    for (float waited = 0; waited < 6 && !room_checks::Lost(*teapot).empty(); waited += 0.25f) tw.StepSeconds(0.25f);
  };
  room_checks::PlayRandomlyAndExpectNothingLost(tw, play);
  StartNewRun();
}

}  // namespace
