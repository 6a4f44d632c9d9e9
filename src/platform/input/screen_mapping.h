#pragma once
// World units ↔ screen pixels, in one place until the world camera exists: an orthographic view of
// `orthographicSize` (half the view height, world units) centred on `cameraPosition`. The camera
// that arrives with the renderer replaces this; every conversion goes through here meanwhile, so
// swapping it is one change. Pixels have the origin at the bottom-left, y up.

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

  // The running world's mapping: its input's camera position and view size, with the screen size
  // of its device services. Without a world, the defaults above.
  static ScreenMapping ForWorld(World& world);
  static ScreenMapping Current();
};
