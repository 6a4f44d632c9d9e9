/*
 * Checks the conversion between world units and screen pixels in both directions, first on a
 * default mapping whose camera is moved by hand, then on one built from a World whose device has a
 * chosen size. Points are compared with a small tolerance because the scale and offsets are
 * floats.
 */
#include "platform/input/screen_mapping.h"

#include <gtest/gtest.h>

#include "platform/device/headless_device_services.h"
#include "platform/input/input.h"
#include "platform/world/world.h"

namespace {

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(ScreenMappingTest, TheViewIsTenUnitsTallCentredOnTheCameraWithTheOriginBottomLeft) {
  ScreenMapping m;  // 1280 x 720: 72 pixels per world unit
  struct Case {
    const char* name;
    Vec2 camera, world, pixels;
  };
  // A pixel is the screen centre plus the offset from the camera times 72. In the last row the
  // point lies (2, -1) from the camera, so it lands at 640 + 144 = 784 and 360 - 72 = 288.
  const Case cases[] = {
      {"centre", {0, 0}, {0, 0}, {640, 360}},
      {"top edge", {0, 0}, {0, 5}, {640, 720}},
      {"bottom-left corner", {0, 0}, {-640.0f / 72, -5}, {0, 0}},
      {"camera panned right", {3, 0}, {3, 1}, {640, 432}},
      {"camera panned up and left", {-2, 1}, {0, 0}, {784, 288}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.cameraPosition = c.camera;
    ExpectNear(m.WorldToScreen(c.world), c.pixels);
    ExpectNear(m.ScreenToWorld(c.pixels), c.world);
  }
}

TEST(ScreenMappingTest, RoundTripsOnOddScreensAndTakesTheDeviceScreenSize) {
  World world;
  auto device = std::make_unique<HeadlessDeviceServices>();
  device->SetScreenSize(2400, 1080);
  world.SetDevice(std::move(device));
  world.input().screenMapping().cameraPosition = {7.5f, -1.25f};
  const ScreenMapping m = ScreenMapping::ForWorld(world);
  EXPECT_EQ(m.widthPixels, 2400);
  EXPECT_EQ(m.heightPixels, 1080);
  EXPECT_FLOAT_EQ(m.PixelsPerUnit(), 108);
  // Five units above the camera is the top edge: 540 + 5 * 108 = 1080.
  ExpectNear(m.WorldToScreen({7.5f, 3.75f}), {1200, 1080});
  for (Vec2 w : {Vec2(0, 0), Vec2(-3.3f, 2.7f), Vec2(20, -4.9f)}) ExpectNear(m.ScreenToWorld(m.WorldToScreen(w)), w);
  EXPECT_EQ(ScreenMapping::Current().widthPixels, 2400) << "the running world's mapping";
}

}  // namespace
