#pragma once
// World units ↔ screen pixels for input: an orthographic view of `orthographicSize` (half the view
// height, world units) centred on `cameraPosition`. ForWorld takes both from the main camera when
// there is one (render/camera.h), else from the input's configured mapping. Pixels have the origin
// at the bottom-left, y up.

#include "platform/math/vec.h"

class World;

struct ScreenMapping {
  int widthPixels = 1280;
  int heightPixels = 720;
  Vec2 cameraPosition;           // world units
  float orthographicSize = 5;    // world units from the centre to the top edge

  float PixelsPerUnit() const { return heightPixels / (2 * orthographicSize); }
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 pixels) const;

  // The running world's mapping: the main camera's position and orthographic size (without a
  // camera, its input's configured ones), with the screen size of its device services. Without a
  // world, the defaults above.
  static ScreenMapping ForWorld(World& world);
  static ScreenMapping Current();
};
