/*
 * Checks the conversions of ScreenView between world units, screen pixels counted from the bottom
 * and canvas pixels counted from the top. The expected numbers follow from a view 10 world units
 * tall, whatever the canvas size, with its centre in the middle. The last test holds the view
 * against ScreenMapping, since drawing and input must agree on where a point is.
 */
#include "platform/render/screen_view.h"

#include <gtest/gtest.h>

#include "platform/input/screen_mapping.h"

namespace {

void ExpectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(ScreenView, MapsTheWorldOntoCanvasRowsTopDown) {
  // 800×600: 60 pixels per world unit, 10 units tall, 13.33 wide.
  struct Case {
    const char* name;
    Vec2 centre;
    Vec2 world;
    Vec2 screen;  // origin bottom-left
    Vec2 canvas;  // origin top-left
  };
  // For the last case, (4, 3) is 1 right of and 5 above the centre (3, -2): screen x = 400 + 60 =
  // 460 and y = 300 + 300 = 600, so canvas y = 600 - 600 = 0.
  const Case cases[] = {
      {"the centre", {0, 0}, {0, 0}, {400, 300}, {400, 300}},
      {"5 units up is the top edge", {0, 0}, {0, 5}, {400, 600}, {400, 0}},
      {"5 units down is the bottom edge", {0, 0}, {0, -5}, {400, 0}, {400, 600}},
      {"up and right", {0, 0}, {2, 1}, {520, 360}, {520, 240}},
      {"the left edge", {0, 0}, {-400.0f / 60, 0}, {0, 300}, {0, 300}},
      {"a moved centre", {3, -2}, {3, -2}, {400, 300}, {400, 300}},
      {"a moved centre, its top", {3, -2}, {4, 3}, {460, 600}, {460, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenView view(800, 600, c.centre);
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 60);
    ExpectNear(view.WorldToScreen(c.world), c.screen);
    ExpectNear(view.WorldToCanvas(c.world), c.canvas);
    ExpectNear(view.ScreenToWorld(c.screen), c.world);
    ExpectNear(view.CanvasToWorld(c.canvas), c.world);
    ExpectNear(view.ScreenToCanvas(c.screen), c.canvas);
    ExpectNear(view.CanvasToScreen(c.canvas), c.screen);
  }
}

TEST(ScreenView, ATopPointLandsInTheFirstRowAndABottomPointInTheLast) {
  // At 20 pixels per unit the rows are 100 - 99.8 = 0.2 and 100 + 99.8 = 199.8, cut to 0 and 199.
  // A point at exactly -5 would give 200, one past the last row.
  const ScreenView view(320, 200);
  EXPECT_EQ(static_cast<int>(view.WorldToCanvas({0, 4.99f}).y), 0);
  EXPECT_EQ(static_cast<int>(view.WorldToCanvas({0, -4.99f}).y), 199);
}

TEST(ScreenView, VisibleWorldKeepsTheHeightAndWidensWithTheAspect) {
  const ScreenView narrow(400, 300, {1, 2});  // 4:3
  // Width is 10 * 400 / 300 = 40 / 3, and the bottom is the centre's 2 less half the height, -3.
  const WorldRect a = narrow.VisibleWorld();
  EXPECT_FLOAT_EQ(a.top - a.bottom, 10);
  EXPECT_FLOAT_EQ(a.bottom, -3);
  EXPECT_NEAR(a.right - a.left, 40.0f / 3, 1e-4f);
  EXPECT_NEAR((a.left + a.right) / 2, 1, 1e-4f);

  const ScreenView wide(2100, 900);  // 21:9
  const WorldRect b = wide.VisibleWorld();
  EXPECT_FLOAT_EQ(b.top - b.bottom, 10);
  EXPECT_NEAR(b.right - b.left, 70.0f / 3, 1e-4f);
}

TEST(ScreenView, AgreesWithTheInputMappingOnScreenPixels) {
  // A tap at a screen point must land where the view drew the object under it.
  ScreenMapping input;
  input.widthPixels = 1024;
  input.heightPixels = 768;
  input.cameraPosition = {-1.5f, 0.5f};
  const ScreenView view(1024, 768, {-1.5f, 0.5f});
  for (Vec2 world : {Vec2{0, 0}, Vec2{3.25f, -4}, Vec2{-6, 4.5f}}) {
    ExpectNear(view.WorldToScreen(world), input.WorldToScreen(world));
    ExpectNear(view.ScreenToWorld(input.WorldToScreen(world)), world);
  }
}

}  // namespace
