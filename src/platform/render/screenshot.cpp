/*
 * Draws a fresh frame, then saves the canvas; the overlays come second because they cover the
 * world.
 */
#include "platform/render/screenshot.h"

#include "platform/render/offscreen_canvas.h"
#include "platform/world/frame_hooks.h"

bool WriteScreenshot(World& world, FrameRenderer& renderer, OffscreenCanvas& canvas, const std::string& path,
                     std::string* error) {
  // Checked first, so an unusable canvas costs no drawing.
  if (!canvas.isValid()) {
    if (error) *error = "cannot write " + path + ": the offscreen canvas could not be created";
    return false;
  }
  renderer.Render(world);
  renderer.RenderOverlays(world);
  return canvas.SavePng(path, error);
}
