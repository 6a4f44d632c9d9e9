#pragma once
// A point where a finger or the mouse goes, given in world units or in screen pixels: test helpers
// and input scripts take either (`tap 1 2`, `tap 640px 360px`). Say which with the tag types.

#include "platform/input/screen_mapping.h"
#include "platform/math/vec.h"

struct WorldPoint {
  float x = 0, y = 0;  // world units
};

struct ScreenPoint {
  float x = 0, y = 0;  // pixels, origin bottom-left
};

struct PointerPoint {
  Vec2 value;
  bool pixels = false;

  PointerPoint() = default;
  PointerPoint(WorldPoint p) : value(p.x, p.y), pixels(false) {}   // NOLINT: either tag converts
  PointerPoint(ScreenPoint p) : value(p.x, p.y), pixels(true) {}   // NOLINT

  Vec2 ToPixels(const ScreenMapping& mapping) const { return pixels ? value : mapping.WorldToScreen(value); }
  Vec2 ToWorld(const ScreenMapping& mapping) const { return pixels ? mapping.ScreenToWorld(value) : value; }
  bool operator==(const PointerPoint&) const = default;
};
