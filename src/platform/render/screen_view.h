#pragma once
// Where the world lands on the screen for drawing: an orthographic view `2 × orthographicSize`
// world units tall centred on `center`, stretched over `widthPixels × heightPixels`. Two pixel
// frames meet here: screen pixels (input's, origin bottom-left, y up) and canvas pixels (drawing
// rows, origin top-left, y down). `ScreenToCanvas` is the only place one becomes the other.

#include "platform/math/vec.h"

struct WorldRect {
  float left = 0, bottom = 0, right = 0, top = 0;  // world units
};

struct ScreenView {
  int widthPixels = 1280;
  int heightPixels = 720;
  Vec2 center;                 // world units
  float orthographicSize = 5;  // world units from the centre to the top edge

  ScreenView() = default;
  ScreenView(int width, int height, Vec2 centre = {}) : widthPixels(width), heightPixels(height), center(centre) {}

  float PixelsPerUnit() const { return heightPixels / (2 * orthographicSize); }
  // Screen pixels: (0, 0) is the bottom-left corner, y up, as pointer positions are reported.
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // Canvas pixels: (0, 0) is the top-left corner, y down. Continuous: pixel (column c, row r)
  // covers [c, c+1) × [r, r+1), so the top edge of the view is y 0, in row 0.
  Vec2 WorldToCanvas(Vec2 world) const { return ScreenToCanvas(WorldToScreen(world)); }
  Vec2 CanvasToWorld(Vec2 canvas) const { return ScreenToWorld(CanvasToScreen(canvas)); }
  Vec2 ScreenToCanvas(Vec2 screen) const { return {screen.x, heightPixels - screen.y}; }
  Vec2 CanvasToScreen(Vec2 canvas) const { return {canvas.x, heightPixels - canvas.y}; }

  // The part of the world the view shows.
  WorldRect VisibleWorld() const;
};
