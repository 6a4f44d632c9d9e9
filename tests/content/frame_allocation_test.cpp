// The shipped scenes' frames allocate nothing once they run: a drag across the playground (its
// frames of pick-up and release too, and a tap), a finger panning each room, the main menu and the
// room selection standing still.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_registry.h"
#include "core/item_mover.h"
#include "platform/audio/mixer_audio_backend.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite_renderer.h"
#include "platform/assets/asset_store.h"
#include "platform/world/world.h"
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

// The frame a finger comes down in, and the one it lifts in: the pick reads every object under
// the finger, the release starts its timed routine. After one round of each, neither allocates.
TEST(ShippedFrameAllocationTest, PickingUpLettingGoAndTappingAllocateNothingOnceWarm) {
  StartNewRun();
  TestWorld tw(GameOptions());
  // The window's sound output, on SDL's silent device: the test double records every sound by name.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  tw.world().SetAudio(std::make_unique<MixerAudioBackend>(tw.world().assets().assetsDir()));
  ASSERT_TRUE(tw.LoadScene("playground")) << tw.loadErrors();
  tw.StepSeconds(1);
  struct Touchable { const char* name; bool dragged; };
  for (const Touchable thing : {Touchable{"Cup Coral", true}, Touchable{"Lamp", false}}) {
    SCOPED_TRACE(thing.name);
    GameObject* object = tw.Find(thing.name);
    ASSERT_NE(object, nullptr);
    for (int round = 0; round < 3; ++round) {
      const Vec2 at = object->GetComponentInChildren<SpriteRenderer>()->bounds().center();
      tw.FingerDown(WorldPoint{at.x, at.y});
      size_t down = 0, up = 0;
      {
        CountAllocations count;
        tw.StepFrames(1);
        down = count.count();
      }
      EXPECT_EQ(ItemMover::selectedItem.Get() == object, thing.dragged);
      tw.FingerUp();
      {
        CountAllocations count;
        tw.StepFrames(1);
        up = count.count();
      }
      tw.StepSeconds(1);  // the release and the drop play out
      if (round == 0) continue;  // warming up
      EXPECT_EQ(down, 0u) << "the frame the finger came down, round " << round;
      EXPECT_EQ(up, 0u) << "the frame the finger lifted, round " << round;
    }
  }
  StartNewRun();
}

TEST(ShippedFrameAllocationTest, PanningEveryRoomAllocatesNothing) {
  for (const char* room : {"2-Kitchen", "3-Bedroom", "4-Lounge", "5-Rooftop", "6-yard"}) {
    SCOPED_TRACE(room);
    StartNewRun();
    TestWorld tw(GameOptions());
    ASSERT_TRUE(tw.LoadScene(room)) << tw.loadErrors();
    tw.StepSeconds(1.5f);  // the fade-in
    // The rooftop's camera is locked while it tours the picture, from 2 s to 9 s. (Its clouds come
    // every 6.5 to 9.5 s, so the second is made before the pan is counted and the third after.)
    if (std::string(room) == "5-Rooftop") tw.StepSeconds(8);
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
