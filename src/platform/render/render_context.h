#pragma once
// What a renderer gets to draw one frame: the SDL renderer of the target (every draw call goes
// through out()), the main camera's view over the target's pixels, the texture cache and this
// frame's sprite mask rectangles. Valid for the one Draw call it is passed to.

#include "platform/render/draw_list.h"
#include "platform/render/screen_view.h"

class SpriteMaskSet;
class SpriteTextureCache;
class World;

struct RenderContext {
  RenderContext(SDL_Renderer* r, ScreenView v, SpriteTextureCache& cache)
      : renderer(r), view(v), pixelsPerUnit(v.PixelsPerUnit()), textures(cache) {}

  SDL_Renderer* renderer;  // null: nothing can be drawn (a canvas that failed to open)
  // The main camera's view with the target's size in pixels; WorldToCanvas gives draw positions.
  ScreenView view;
  float pixelsPerUnit;     // target pixels per world unit; SVG art is rasterised for it
  SpriteTextureCache& textures;
  // This frame's masks (canvas pixels), for renderers with a mask interaction; null: no masks.
  const SpriteMaskSet* masks = nullptr;
  World* world = nullptr;
  // Where the draw calls go: this list when set (a window keeping its frames), else the renderer.
  DrawList* drawList = nullptr;

  DrawOut out() const { return DrawOut(renderer, drawList); }

  int targetWidth() const { return view.widthPixels; }
  int targetHeight() const { return view.heightPixels; }
};
