#include "platform/render/sprite_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/render_context.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_mask_set.h"
#include "platform/render/sprite_texture_cache.h"

namespace {

struct ClipVertex {
  float x, y;  // canvas pixels
  float u, v;
};

// A quad clipped by a rectangle has at most 8 corners.
constexpr int kMaxClipped = 12;

// Keeps the part of `in` on the inner side of one rectangle edge (Sutherland–Hodgman).
template <class Inside, class Cross>
int ClipEdge(const ClipVertex* in, int n, ClipVertex* out, Inside inside, Cross cross) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % n];
    const bool ia = inside(a), ib = inside(b);
    if (ia && m < kMaxClipped) out[m++] = a;
    if (ia != ib && m < kMaxClipped) {
      const float t = cross(a, b);
      out[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
    }
  }
  return m;
}

int ClipToRect(const ClipVertex* quad, const CanvasRect& r, ClipVertex* out) {
  ClipVertex a[kMaxClipped], b[kMaxClipped];
  int n = ClipEdge(quad, 4, a, [&](const ClipVertex& p) { return p.x >= r.left; },
                   [&](const ClipVertex& p, const ClipVertex& q) { return (r.left - p.x) / (q.x - p.x); });
  n = ClipEdge(a, n, b, [&](const ClipVertex& p) { return p.x <= r.right; },
               [&](const ClipVertex& p, const ClipVertex& q) { return (r.right - p.x) / (q.x - p.x); });
  n = ClipEdge(b, n, a, [&](const ClipVertex& p) { return p.y >= r.top; },
               [&](const ClipVertex& p, const ClipVertex& q) { return (r.top - p.y) / (q.y - p.y); });
  n = ClipEdge(a, n, out, [&](const ClipVertex& p) { return p.y <= r.bottom; },
               [&](const ClipVertex& p, const ClipVertex& q) { return (r.bottom - p.y) / (q.y - p.y); });
  return n;
}

uint8_t ToByte(float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// Grows to the largest frame and stays: no allocation in steady state.
std::vector<SDL_Vertex>& Scratch() {
  static std::vector<SDL_Vertex> vertices;
  return vertices;
}

void AddFan(std::vector<SDL_Vertex>& out, const ClipVertex* poly, int n, SDL_Color colour) {
  for (int i = 1; i + 1 < n; ++i) {
    const ClipVertex* tri[3] = {&poly[0], &poly[i], &poly[i + 1]};
    for (const ClipVertex* p : tri) out.push_back({{p->x, p->y}, colour, {p->u, p->v}});
  }
}

}  // namespace

void DrawTexturedQuads(RenderContext& context, SDL_Texture* texture, const TexturedQuad* quads, int count,
                       Color tint, SpriteMaskInteraction interaction) {
  if (!context.renderer || !texture || count <= 0 || tint.a <= 0) return;
  const bool restricted = context.masks && !context.masks->IsUnrestricted(interaction);
  // Inside with no mask at all shows nothing.
  if (!context.masks && interaction == SpriteMaskInteraction::VisibleInsideMask) return;
  const SDL_Color colour{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};

  std::vector<SDL_Vertex>& vertices = Scratch();
  vertices.clear();
  for (int q = 0; q < count; ++q) {
    ClipVertex corners[4];
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = context.view.WorldToCanvas(quads[q].world[i]);
      corners[i] = {p.x, p.y, quads[q].uv[i].x, quads[q].uv[i].y};
    }
    if (!restricted) {
      AddFan(vertices, corners, 4, colour);
      continue;
    }
    for (const CanvasRect& region : context.masks->Regions(interaction)) {
      ClipVertex clipped[kMaxClipped];
      const int n = ClipToRect(corners, region, clipped);
      if (n >= 3) AddFan(vertices, clipped, n, colour);
    }
  }
  if (vertices.empty()) return;
  SDL_RenderGeometry(context.renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void DrawSprite(RenderContext& context, const Sprite& sprite, const SpriteDrawParams& params) {
  const CachedTexture texture = context.textures.Get(sprite, context.pixelsPerUnit);
  if (!texture) return;
  const Vec2 size = sprite.worldSize();
  const Vec2 min{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y};
  const Vec2 max = min + size;
  const float radians = params.rotationDegrees * kDegToRad;
  const float c = std::cos(radians), s = std::sin(radians);
  const float sx = params.scale.x * (params.flipX ? -1.0f : 1.0f);
  const float sy = params.scale.y * (params.flipY ? -1.0f : 1.0f);
  auto place = [&](float x, float y) {
    const float px = x * sx, py = y * sy;
    return Vec2{params.position.x + px * c - py * s, params.position.y + px * s + py * c};
  };
  TexturedQuad quad;
  quad.world[0] = place(min.x, min.y);
  quad.world[1] = place(max.x, min.y);
  quad.world[2] = place(max.x, max.y);
  quad.world[3] = place(min.x, max.y);
  quad.uv[0] = {0, 1};
  quad.uv[1] = {1, 1};
  quad.uv[2] = {1, 0};
  quad.uv[3] = {0, 0};
  DrawTexturedQuads(context, texture.texture, &quad, 1, params.color, params.maskInteraction);
}
