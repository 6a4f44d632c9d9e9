#include "platform/input/screen_mapping.h"

#include "platform/device/device_services.h"
#include "platform/input/input.h"
#include "platform/object/transform.h"
#include "platform/render/camera.h"
#include "platform/world/world.h"

Vec2 ScreenMapping::WorldToScreen(Vec2 world) const {
  const float ppu = PixelsPerUnit();
  return {(world.x - cameraPosition.x) * ppu + widthPixels * 0.5f,
          (world.y - cameraPosition.y) * ppu + heightPixels * 0.5f};
}

Vec2 ScreenMapping::ScreenToWorld(Vec2 pixels) const {
  const float ppu = PixelsPerUnit();
  return {(pixels.x - widthPixels * 0.5f) / ppu + cameraPosition.x,
          (pixels.y - heightPixels * 0.5f) / ppu + cameraPosition.y};
}

ScreenMapping ScreenMapping::ForWorld(World& world) {
  ScreenMapping mapping = world.input().screenMapping();
  // The main camera, once there is one, is where the world is seen from.
  if (const Camera* camera = Camera::MainIn(world)) {
    mapping.cameraPosition = camera->transform()->position().xy();
    if (camera->orthographicSize > 0) mapping.orthographicSize = camera->orthographicSize;
  }
  const DeviceServices& device = world.device();
  // A device that reports no size yet (a window not created) keeps the configured one.
  if (device.ScreenWidth() > 0 && device.ScreenHeight() > 0) {
    mapping.widthPixels = device.ScreenWidth();
    mapping.heightPixels = device.ScreenHeight();
  }
  return mapping;
}

ScreenMapping ScreenMapping::Current() {
  World* world = World::CurrentOrNull();
  return world ? ForWorld(*world) : ScreenMapping{};
}
