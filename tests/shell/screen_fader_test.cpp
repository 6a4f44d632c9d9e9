/*
 * Checks the fader's opacity as a number and then as pixels. The opacity `a` moves by FadingSpeed
 * per second of game time towards clear (direction -1) or black (direction 1) and stops at 0 or 1.
 * The drawing tests add an offscreen canvas and a world renderer to the same fixture and read back
 * the colour of a red UI image behind the fade, so they show both how dark it is and that it lies
 * in front of the UI.
 */
#include "shell/screen_fader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/headless_device_services.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/world_renderer.h"
#include "platform/time/time.h"
#include "platform/ui/ui_render_pass.h"
#include "flow_fixture.h"

namespace flow_test {
namespace {

// A red UI image over the whole screen on a canvas drawn late, and a fader.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Fader", "components": [{ "type": "ScreenFader", "FadingTexture": "sprites/black.svg" }] },
  { "name": "Canvas", "components": [{ "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 500 }],
    "children": [
      { "name": "Red", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "Image", "color": [1, 0, 0, 1] } ] } ] } ] })";

class ScreenFaderTest : public FlowTest {
 protected:
  // A failed ASSERT here returns from this helper but not from the test that called it.
  void OpenFader() {
    ASSERT_TRUE(tw->LoadSceneJson(kScene, "fader")) << tw->loadErrors();
    fader = Get<ScreenFader>("Fader");
    ASSERT_NE(fader, nullptr);
  }
  // Points into the loaded scene, so it is valid until the next load; OpenFader sets it again.
  ScreenFader* fader = nullptr;
};

TEST_F(ScreenFaderTest, OpacityMovesAtFadingSpeedTowardsItsDirectionAndStaysWithinZeroAndOne) {
  struct Case {
    const char* name;
    int direction;
    float startA;
    float timeScale;
    float seconds;
    float wantA;
  };
  // Worked at 0.8 a second: 1 - 0.8 * 0.5 = 0.6 fading in, 0 + 0.8 * 0.5 = 0.4 fading out, and 1 -
  // 0.8 * 0.5 * 1 = 0.6 at half time scale. The 2 s cases would overshoot without the limits at 0
  // and 1.
  const Case cases[] = {
      {"fading in: 0.8 a second", -1, 1, 1, 0.5f, 0.6f},
      {"faded in: held at 0", -1, 1, 1, 2, 0},
      {"fading out", 1, 0, 1, 0.5f, 0.4f},
      {"faded out: held at 1", 1, 0.5f, 1, 2, 1},
      {"game time: still at time scale 0", 1, 0.3f, 0, 1, 0.3f},
      {"half speed at half time scale", -1, 1, 0.5f, 1, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFader();
    tw->StepFrames(1);  // started
    // Set after the first frame, so the movement of that frame does not count towards the result.
    fader->a = c.startA;
    ASSERT_TRUE(fader->CallMethod("sceneLoaded", MethodArg{MethodArgKind::Int, c.direction, 0, {}}));
    Time::SetTimeScale(c.timeScale);
    tw->StepSeconds(c.seconds);
    // One frame moves the opacity by 0.8 / 60, about 0.013, so the tolerance allows for one frame
    // more or less.
    EXPECT_NEAR(fader->a, c.wantA, 0.015f);
    Time::SetTimeScale(1);
  }
}

TEST_F(ScreenFaderTest, AFreshFaderIsOpaqueAndFadesTheSceneInIn1AndAQuarterSeconds) {
  OpenFader();
  EXPECT_FLOAT_EQ(fader->a, 1);
  EXPECT_EQ(fader->FadingDirection, -1);
  EXPECT_EQ(fader->Depth, -1000);
  // From 1 to 0 takes 1 / 0.8 = 1.25 s. After 1.2 s about 0.04 is left, and the next step passes
  // the end by one frame.
  tw->StepSeconds(1.2f);
  EXPECT_GT(fader->a, 0);
  tw->StepSeconds(0.05f + 1.0f / 60);
  EXPECT_FLOAT_EQ(fader->a, 0);
}

// Draws through the same world renderer as the headless game (an offscreen canvas) with the UI.
class ScreenFaderDrawingTest : public ScreenFaderTest {
 protected:
  void SetUp() override {
    ScreenFaderTest::SetUp();
    tw->device().SetScreenSize(kWidth, kHeight);
    canvas = std::make_unique<OffscreenCanvas>(kWidth, kHeight);
    renderer = std::make_unique<WorldRenderer>(*canvas);
    InstallUi(*renderer);
    tw->world().SetRenderer(renderer.get());
  }
  void TearDown() override {
    // The world lets go of its plain pointer before the renderer is destroyed, and the renderer
    // goes before the canvas it was built on.
    tw->world().SetRenderer(nullptr);
    UninstallUi(*renderer);
    renderer.reset();
    canvas.reset();
    ScreenFaderTest::TearDown();
  }
  Rgba8 Middle() const { return canvas->ReadPixel(kWidth / 2, kHeight / 2); }

  // A quarter of the design size: the UI scales to it, and the software renderer stays quick.
  static constexpr int kWidth = 320, kHeight = 180;
  std::unique_ptr<OffscreenCanvas> canvas;
  std::unique_ptr<WorldRenderer> renderer;
};

TEST_F(ScreenFaderDrawingTest, TheFadeIsDrawnOverTheWholeScreenInFrontOfTheUi) {
  ASSERT_TRUE(canvas->isValid());
  OpenFader();
  tw->StepFrames(1);
  const Rgba8 first = Middle();
  // Not exactly 0, because the first frame may already have lowered the opacity a little: 255 *
  // 0.013 is about 3.
  EXPECT_LE(first.r, 10) << "opaque black over the red UI: " << int(first.r);
  EXPECT_LE(canvas->ReadPixel(2, 2).r, 10) << "to the corners";

  // 0.8 * 0.625 = 0.5; the one frame already stepped is taken off.
  tw->StepSeconds(0.625f - 1.0f / 60);  // a = 0.5
  EXPECT_NEAR(fader->a, 0.5f, 0.015f);
  EXPECT_NEAR(Middle().r, 128, 6) << "half way: half the red shows";
  EXPECT_LE(Middle().g, 4);

  tw->StepSeconds(1);
  EXPECT_GE(Middle().r, 250) << "faded in: the UI as it is";

  fader->sceneLoaded(1);
  // Slightly more than the 1.25 s a full fade needs.
  tw->StepSeconds(1.3f);
  EXPECT_LE(Middle().r, 4) << "faded out again before a scene change";
}

TEST_F(ScreenFaderDrawingTest, AFaderSwitchedOffDrawsNothing) {
  OpenFader();
  fader->SetEnabled(false);
  tw->StepFrames(1);
  // A new fader starts opaque, so the middle would be black if it were still drawn.
  EXPECT_GE(Middle().r, 250);
}

}  // namespace
}  // namespace flow_test
