/*
 * Turns UI drawing requests in screen pixels into draw calls in target pixels. Each operation
 * rejects input it cannot draw, converts positions through the context's ToTarget and colours
 * through Channel, and passes the result to context.out().
 */
#include "platform/ui/ui_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/pixel_snap.h"

namespace {

// Clamps before scaling, so the cast cannot wrap: 1.7 gives 255, and 0.5 gives 128.
Uint8 Channel(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// The y axis flips, so the top edge comes from yMax. On a 1080-high screen at scale 1, y from 900
// to 1000 becomes a top of 80 and a height of 100.
SDL_FRect TargetRect(const UiDrawContext& context, const Rect& screen) {
  const Vec2 topLeft = context.ToTarget({screen.xMin(), screen.yMax()});
  const Vec2 bottomRight = context.ToTarget({screen.xMax(), screen.yMin()});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

}  // namespace

namespace ui_draw {

void FillRect(const UiDrawContext& context, const Rect& screen, Color color) {
  if (!context.renderer || screen.width <= 0 || screen.height <= 0) return;
  const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  context.out().FillRect(TargetRect(context, screen), c);
}

void Texture(const UiDrawContext& context, SDL_Texture* texture, int textureWidth, int textureHeight, const UvRect& part,
             const Rect& screen, Color color) {
  if (!context.renderer || !texture || screen.width <= 0 || screen.height <= 0) return;
  // Rounds both edges rather than the width, so adjoining parts meet without a gap. In a texture
  // 10 wide, u 0.25 with width 0.5 covers 3 to 8, and a part starting at 0.75 begins at 8.
  const int x0 = static_cast<int>(std::lround(part.u * textureWidth));
  const int y0 = static_cast<int>(std::lround(part.v * textureHeight));
  const int x1 = static_cast<int>(std::lround((part.u + part.width) * textureWidth));
  const int y1 = static_cast<int>(std::lround((part.v + part.height) * textureHeight));
  if (x1 <= x0 || y1 <= y0) return;
  const SDL_Rect source{x0, y0, x1 - x0, y1 - y0};
  SDL_FRect target = TargetRect(context, screen);
  SnapToSourceSize(source, target);
  context.out().Copy(texture, &source, target, {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)});
}

void Fan(const UiDrawContext& context, SDL_Texture* texture, const Vec2* points, const Vec2* uvs, int count, Color color) {
  constexpr int kMaxPoints = 16;
  // The arrays below are fixed at kMaxPoints; a larger polygon is not drawn at all rather than cut
  // short.
  if (!context.renderer || count < 3 || count > kMaxPoints) return;
  SDL_Vertex vertices[kMaxPoints];
  int indices[3 * (kMaxPoints - 2)];
  const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  for (int i = 0; i < count; ++i) {
    const Vec2 p = context.ToTarget(points[i]);
    vertices[i].position = {p.x, p.y};
    vertices[i].color = c;
    vertices[i].tex_coord = uvs ? SDL_FPoint{uvs[i].x, uvs[i].y} : SDL_FPoint{0, 0};
  }
  int n = 0;
  // Every triangle shares point 0, which is why the polygon must be convex. Four points give (0,
  // 1, 2) and (0, 2, 3), always count - 2 triangles.
  for (int i = 1; i + 1 < count; ++i) {
    indices[n++] = 0;
    indices[n++] = i;
    indices[n++] = i + 1;
  }
  context.out().Geometry(texture, vertices, count, indices, n);
}

}  // namespace ui_draw
