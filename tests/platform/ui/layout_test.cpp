#include <gtest/gtest.h>

#include "platform/object/transform.h"
#include "platform/script/press_point.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "ui_fixture.h"

using namespace ui_test;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h, float tolerance = 0.01f) {
  EXPECT_NEAR(r.x, x, tolerance);
  EXPECT_NEAR(r.y, y, tolerance);
  EXPECT_NEAR(r.width, w, tolerance);
  EXPECT_NEAR(r.height, h, tolerance);
}

TEST(UiLayoutTest, ScaleFactorBlendsWidthAndHeightGeometrically) {
  const DesignResolution design{1920, 1080};
  struct Case { const char* name; Vec2 screen; float match; float want; };
  const Case cases[] = {
      {"design size", {1920, 1080}, 1, 1},
      {"half height, match height", {960, 540}, 1, 0.5f},
      {"4:3 matched by height", {1440, 1080}, 1, 1},
      {"4:3 matched by width", {1440, 1080}, 0, 0.75f},
      {"21:9 matched by height", {2520, 1080}, 1, 1},
      {"halfway between x2 and x0.5", {3840, 540}, 0.5f, 1},
      {"a zero-sized screen", {0, 0}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, design, c.match), c.want, 1e-4f);
  }
}

// The stretched background covers the whole screen and a corner badge keeps to its corner at the
// size the height allows, whatever the aspect.
TEST(UiLayoutTest, StretchedAndCornerAnchoredElementsFollowTheScreenFrom4To3To21To9) {
  struct Case { const char* name; int w, h; };
  const Case cases[] = {{"16:9", 480, 270}, {"4:3", 360, 270}, {"21:9", 630, 270}, {"16:9 doubled", 960, 540}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui(c.w, c.h);
    GameObject* canvas = ui.MakeCanvas("Canvas");
    GameObject* background = ui.MakeStretched("Background", canvas);
    ui.AddImage(background, kBlue);
    // 60 × 30 canvas units, its bottom-right corner 10 units in from the screen's bottom-right.
    GameObject* badge = ui.MakeElement("Badge", canvas, {1, 0}, {-10, 10}, {60, 30}, {1, 0});
    ui.AddImage(badge, kRed);
    ui.Frame();

    const float s = c.h / 270.0f;  // matched by height against the 480 × 270 design
    ExpectRect(background->GetComponent<RectTransform>()->screenRect(), 0, 0, float(c.w), float(c.h));
    ExpectRect(badge->GetComponent<RectTransform>()->screenRect(), c.w - 70 * s, 10 * s, 60 * s, 30 * s);
    for (auto [x, y] : {std::pair{0, 0}, {c.w - 1, 0}, {0, c.h - 1}, {c.w - 1, c.h - 1}, {c.w / 2, c.h / 2}})
      EXPECT_TRUE(Near(ui.PixelAt(x, y), kBlue)) << "at " << x << ", " << y;
    EXPECT_TRUE(Near(ui.PixelAt(int(c.w - 40 * s), int(25 * s)), kRed));
  }
}

TEST(UiLayoutTest, ChildrenArePlacedInTheirParentsRectangleAndScaledByTheirTransform) {
  UiWorld ui;
  GameObject* canvas = ui.MakeCanvas("Canvas");
  // A 200 × 100 panel centred on the screen; a child filling its left half with 10 units of margin.
  GameObject* panel = ui.MakeElement("Panel", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100});
  GameObject* half = ui.scene().CreateGameObject("Half", panel->transform());
  auto* rt = half->AddComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {0.5f, 1};
  rt->sizeDelta = {-20, -20};
  ExpectRect(panel->GetComponent<RectTransform>()->screenRect(), 140, 85, 200, 100);
  ExpectRect(rt->screenRect(), 150, 95, 80, 80);

  // Scaling the panel's transform scales it about its pivot, children with it.
  panel->transform()->localScale = {1.5f, 0.5f, 1};
  ExpectRect(panel->GetComponent<RectTransform>()->screenRect(), 90, 110, 300, 50);
  ExpectRect(rt->screenRect(), 105, 115, 120, 40);
  EXPECT_TRUE(rt->ContainsScreenPoint({106, 116}));
  EXPECT_FALSE(rt->ContainsScreenPoint({104, 116}));

  // A plain object without a RectTransform passes its parent's rectangle on, moved by its position.
  GameObject* group = ui.scene().CreateGameObject("Group", canvas->transform());
  group->transform()->localPosition = {30, -20, 0};
  GameObject* inner = ui.MakeElement("Inner", group, {0, 0}, {0, 0}, {10, 10}, {0, 0});
  ExpectRect(inner->GetComponent<RectTransform>()->screenRect(), 30, -20, 10, 10);
}

TEST(UiLayoutTest, MovingTheTransformMovesTheElementAndLayoutWritesPositionsBack) {
  UiWorld ui;
  ui.MakeEventSystem();  // commits the layout once a frame
  GameObject* canvas = ui.MakeCanvas("Canvas");
  GameObject* knob = ui.MakeElement("Knob", canvas, {0, 0}, {40, 20}, {10, 10});
  auto* rt = knob->GetComponent<RectTransform>();
  ui.Frame();
  // Local positions are relative to the parent's pivot: the canvas's centre.
  EXPECT_EQ(knob->transform()->localPosition.xy(), Vec2(40 - 240, 20 - 135));
  // The canvas object sits at the screen's centre, so world positions of UI objects are pixels.
  EXPECT_EQ(knob->transform()->position().xy(), Vec2(40, 20));

  knob->transform()->localPosition.x += 100;  // a tween or a script moving it
  EXPECT_NEAR(rt->screenRect().center().x, 140, 1e-3f);
  ui.Frame();
  EXPECT_EQ(rt->anchoredPosition, Vec2(140, 20));

  rt->anchoredPosition = {60, 60};  // and the other way round
  ui.Frame();
  EXPECT_EQ(knob->transform()->localPosition.xy(), Vec2(60 - 240, 60 - 135));
}

TEST(UiLayoutTest, AScreenResizeKeepsAnchoredElementsOnTheirAnchors) {
  UiWorld ui;
  GameObject* canvas = ui.MakeCanvas("Canvas");
  GameObject* top = ui.MakeElement("TopRight", canvas, {1, 1}, {0, 0}, {20, 20}, {1, 1});
  ExpectRect(top->GetComponent<RectTransform>()->screenRect(), 460, 250, 20, 20);
  ui.SetScreen(540, 270);
  ExpectRect(top->GetComponent<RectTransform>()->screenRect(), 520, 250, 20, 20);
}

TEST(UiLayoutTest, ScriptsPressAUiElementAtTheCentreOfItsRectangle) {
  UiWorld ui;
  GameObject* canvas = ui.MakeCanvas("Canvas");
  GameObject* button = ui.MakeElement("Button", canvas, {1, 0}, {-50, 30}, {40, 20});
  const PointerPoint at = PressPointOf(*button);
  EXPECT_TRUE(at.pixels);
  EXPECT_EQ(at.value, Vec2(430, 30));
  // Objects outside canvases keep the fallback: their world position.
  GameObject* plain = ui.scene().CreateGameObject("Plain");
  plain->transform()->localPosition = {1, 2, 0};
  EXPECT_FALSE(PressPointOf(*plain).pixels);
}

}  // namespace
