#pragma once
// What a UI element draws with, and the few drawing operations UI needs. Positions are screen
// pixels (origin bottom-left, y up) as layout gives them; these functions turn them into the
// target's pixels. None of them allocates.

#include "platform/math/vec.h"
#include "platform/render/draw_list.h"
#include "platform/ui/rect.h"

class SpriteTextureCache;
class TextRasterCache;

struct UiDrawContext {
  SDL_Renderer* renderer = nullptr;
  DrawList* drawList = nullptr;  // where the draw calls go when set (see RenderContext)
  SpriteTextureCache* textures = nullptr;
  TextRasterCache* texts = nullptr;
  Vec2 screenSize{1920, 1080};  // screen pixels the UI is laid out in
  Vec2 toTarget{1, 1};          // target pixels per screen pixel

  DrawOut out() const { return DrawOut(renderer, drawList); }
  // Screen pixels (origin bottom-left) → target pixels (origin top-left).
  Vec2 ToTarget(Vec2 screen) const { return {screen.x * toTarget.x, (screenSize.y - screen.y) * toTarget.y}; }
};

// A part of a texture in fractions of its size, v down as in the picture: (0, 0, 1, 1) is all of it.
struct UvRect {
  float u = 0, v = 0, width = 1, height = 1;
};

namespace ui_draw {

// A solid rectangle, alpha-blended.
void FillRect(const UiDrawContext& context, const Rect& screen, Color color);
// `part` of `texture` stretched over `screen`, tinted and faded by `color`.
void Texture(const UiDrawContext& context, SDL_Texture* texture, int textureWidth, int textureHeight, const UvRect& part,
             const Rect& screen, Color color);
// A convex polygon as a triangle fan from points[0]: screen points with their texture coordinates
// (0..1, v down). A null texture fills with `color`. At most 16 points.
void Fan(const UiDrawContext& context, SDL_Texture* texture, const Vec2* screenPoints, const Vec2* uvs, int count,
         Color color);

}  // namespace ui_draw
