// The shipped scenes' frames allocate nothing once they run: a drag across the playground, a
// finger panning each room, the main menu and the room selection standing still.

#include <gtest/gtest.h>

#include <string>

#include "app/game_registry.h"
#include "core/item_mover.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "support/allocation_counter.h"
#include "support/game_run.h"

namespace {

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

// Frames of a finger moving along a line from `from` to `to` (pixels), counted.
size_t AllocationsWhileMoving(TestWorld& tw, ScreenPoint from, ScreenPoint to, int frames) {
  CountAllocations count;
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    tw.FingerMoveTo(ScreenPoint{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    tw.StepFrames(1);
  }
  return count.count();
}

TEST(ShippedFrameAllocationTest, DraggingACupAcrossThePlaygroundAllocatesNothing) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene("playground")) << tw.loadErrors();
  tw.StepSeconds(1);
  GameObject* cup = tw.Find("Cup Coral");
  ASSERT_NE(cup, nullptr);
  const Vec2 at = cup->GetComponent<SpriteRenderer>()->bounds().center();
  tw.FingerDown(WorldPoint{at.x, at.y});
  tw.StepFrames(1);
  ASSERT_EQ(ItemMover::selectedItem.Get(), cup);
  AllocationsWhileMoving(tw, ScreenPoint{400, 400}, ScreenPoint{900, 300}, 30);  // warm up
  EXPECT_EQ(AllocationsWhileMoving(tw, ScreenPoint{900, 300}, ScreenPoint{200, 500}, 120), 0u);
  EXPECT_LT(cup->transform()->position().x, at.x) << "the cup follows the finger";
  tw.FingerUp();
  tw.StepSeconds(1);
  StartNewRun();
}

TEST(ShippedFrameAllocationTest, PanningEveryRoomAllocatesNothing) {
  for (const char* room : {"2-Kitchen", "3-Bedroom", "4-Lounge", "5-Rooftop", "6-yard"}) {
    SCOPED_TRACE(room);
    StartNewRun();
    TestWorld tw(GameOptions());
    ASSERT_TRUE(tw.LoadScene(room)) << tw.loadErrors();
    tw.StepSeconds(1.5f);  // the fade-in
    tw.FingerDown(ScreenPoint{640, 300});
    tw.StepFrames(1);
    AllocationsWhileMoving(tw, ScreenPoint{640, 300}, ScreenPoint{300, 300}, 30);
    const float before = tw.Find("Main Camera")->transform()->position().x;
    EXPECT_EQ(AllocationsWhileMoving(tw, ScreenPoint{300, 300}, ScreenPoint{1000, 320}, 120), 0u);
    EXPECT_LT(tw.Find("Main Camera")->transform()->position().x, before - 1) << "the finger pans the room";
    tw.FingerUp();
    tw.StepFrames(2);
  }
  StartNewRun();
}

TEST(ShippedFrameAllocationTest, TheMenuAndTheSelectionStandingStillAllocateNothing) {
  for (const char* scene : {"0-Main Menu", "1-Selection"}) {
    SCOPED_TRACE(scene);
    StartNewRun();
    TestWorld tw(GameOptions());
    tw.prefs().SetInt("AdsPopUp", 1);
    tw.prefs().SetInt("ConsentSet", 1);
    tw.prefs().SetInt("Scroll", 1);
    ASSERT_TRUE(tw.LoadScene(scene)) << tw.loadErrors();
    tw.StepSeconds(2);
    size_t allocations = 0;
    {
      CountAllocations count;
      tw.StepFrames(120);
      allocations = count.count();
    }
    EXPECT_EQ(allocations, 0u);
  }
  StartNewRun();
}

}  // namespace
