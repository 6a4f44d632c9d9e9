// A state changer steps through its list one tap at a time and starts again after the last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/state_props_room.h"
#include "core/camera_controller.h"
#include "platform/audio/recording_audio_backend.h"

namespace {

using state_props::Room;

// Taps two props of a shared fixture room, one that swaps sprites and one that plays animation
// clips, and checks what each tap leaves behind. Every test builds its own Room, which starts a
// new run and steps two frames, so no tap count carries over between tests. Expected lists run
// past the end of the prop's own list to prove the wrap: with three sprites, tap 4 must show the
// first again.
TEST(StateChangerObject, EachTapShowsTheNextSpriteAndTheListStartsAgainAfterItsLast) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.tw.audio().Clear();
  const std::vector<std::string> shown = {"sprites/red.svg", "sprites/blue.svg", "sprites/disc.svg", "sprites/red.svg",
                                          "sprites/blue.svg"};
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE("tap " + std::to_string(i + 1));
    r.Tap("Picture");
    EXPECT_EQ(r.Sprite("Picture")->sprite.path(), shown[i]);
    // The log is cleared once, before the loop, so the count accumulates: tap 3 expects 3 sounds.
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, "sounds/tap.wav"), static_cast<int>(i) + 1);
  }
}

TEST(StateChangerObject, EachTapPlaysTheNextClipAndTheListStartsAgainAfterItsLast) {
  Room r;
  ASSERT_TRUE(r.loaded);
  const std::vector<std::string> states = {"shut", "ajar", "wide", "shut"};
  const std::vector<float> widths = {0.5f, 0.75f, 1, 0.5f};
  for (size_t i = 0; i < states.size(); ++i) {
    SCOPED_TRACE("tap " + std::to_string(i + 1));
    r.Tap("Dial");
    EXPECT_EQ(r.Get<Animator>("Dial")->currentState(), states[i]);
    // The width shows that the clip really moved the transform, not just that the state's name
    // changed.
    EXPECT_FLOAT_EQ(r.Find("Dial")->transform()->localScale.x, widths[i]);
  }
}

TEST(StateChangerObject, AnEmptyListForItsModeChangesNothing) {
  struct Case {
    const char* what;
    const char* prop;
    const char* list;
  };
  const Case cases[] = {
      {"sprites", "Picture", "\"arrayOfSpritesToChangeWith\""},
      {"clips", "Dial", "\"arrayOfAnimatioinClips\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room r([&](std::string& scene) {
      // Cuts from the first '[' after the key through the next ']', so the list must hold no
      // nested brackets. A key absent from the scene text makes replace throw.
      const size_t at = scene.find(c.list);
      const size_t open = scene.find('[', at);
      scene.replace(open, scene.find(']', open) - open + 1, "[]");
    });
    ASSERT_TRUE(r.loaded);
    const std::string before = r.StateOf(c.prop);
    r.Tap(c.prop);
    r.Tap(c.prop);
    EXPECT_EQ(r.StateOf(c.prop), before);
    // Two taps on an empty list must not advance the counter either.
    EXPECT_EQ(r.Get<StateChangerObject>(c.prop)->touchCount, 0);
  }
}

TEST(StateChangerObject, TheCameraStaysStillWhileTheFingerIsOnIt) {
  Room r;
  ASSERT_TRUE(r.loaded);
  const Vec3 at = r.At("Picture");
  // The finger goes down and up in separate steps, because Tap would lift it before the hold could
  // be seen.
  r.tw.FingerDown(WorldPoint{at.x, at.y});
  r.tw.StepFrames(1);
  EXPECT_TRUE(CameraController::stop);
  r.tw.StepFrames(10);
  EXPECT_TRUE(CameraController::stop);
  r.tw.FingerUp();
  r.tw.StepFrames(1);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_EQ(r.Sprite("Picture")->sprite.path(), "sprites/red.svg");  // one touch, one step
}

TEST(StateChangerObject, ItGoesOnTheTappableLayer) {
  Room r;
  ASSERT_TRUE(r.loaded);
  for (const char* prop : {"Picture", "Dial"}) EXPECT_EQ(r.Find(prop)->layer, 2) << prop;  // "TappableObject"
}

}  // namespace
