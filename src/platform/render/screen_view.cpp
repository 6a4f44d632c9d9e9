/*
 * Scales about the view's centre, which lands on the middle of the target, to go between world
 * units and screen pixels.
 */
#include "platform/render/screen_view.h"

// At 1280 × 720 and the default size, world (1, 1) with centre (0, 0) gives (712, 432).
Vec2 ScreenView::WorldToScreen(Vec2 world) const {
  const float ppu = PixelsPerUnit();
  return {(world.x - center.x) * ppu + widthPixels * 0.5f, (world.y - center.y) * ppu + heightPixels * 0.5f};
}

Vec2 ScreenView::ScreenToWorld(Vec2 screen) const {
  const float ppu = PixelsPerUnit();
  return {(screen.x - widthPixels * 0.5f) / ppu + center.x, (screen.y - heightPixels * 0.5f) / ppu + center.y};
}

WorldRect ScreenView::VisibleWorld() const {
  const float halfWidth = widthPixels * 0.5f / PixelsPerUnit();
  return {center.x - halfWidth, center.y - orthographicSize, center.x + halfWidth, center.y + orthographicSize};
}
