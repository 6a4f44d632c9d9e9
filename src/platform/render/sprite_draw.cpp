#include "platform/render/sprite_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/pixel_snap.h"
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

// SDL 2.26's software triangle filler goes wrong once a triangle's doubled area (px²) times the
// texture's longer side (texels) passes about 2^29, as a 32-bit overflow would: it reads outside the
// texture (a crash) or shows the wrong part (a tear). Found by trying sizes; pieces stay 4× below.
// GPU renderers don't mind the pieces.
constexpr double kMaxAreaTexels = 134217728.0;  // 2^27: doubled triangle area (px²) × texture side
// A quad larger than this many pieces per side is far bigger than any target; it stays capped.
constexpr int kMaxPiecesPerSide = 64;

// Grows to the largest frame and stays: no allocation in steady state.
std::vector<SDL_Vertex>& Scratch() {
  static std::vector<SDL_Vertex> vertices;
  return vertices;
}

// Triangles round the polygon's centre. SDL's software renderer draws two triangles that make an
// axis-aligned rectangle as a copy, and gets it wrong when the texture runs across them (a quarter
// turn's piece): triangles of a centre fan never pair up into a rectangle.
void AddFan(std::vector<SDL_Vertex>& out, const ClipVertex* poly, int n, SDL_Color colour) {
  ClipVertex centre{0, 0, 0, 0};
  for (int i = 0; i < n; ++i) {
    centre.x += poly[i].x;
    centre.y += poly[i].y;
    centre.u += poly[i].u;
    centre.v += poly[i].v;
  }
  const float inv = 1.0f / static_cast<float>(n);
  centre = {centre.x * inv, centre.y * inv, centre.u * inv, centre.v * inv};
  for (int i = 0; i < n; ++i) {
    const ClipVertex* tri[3] = {&centre, &poly[i], &poly[(i + 1) % n]};
    for (const ClipVertex* p : tri) out.push_back({{p->x, p->y}, colour, {p->u, p->v}});
  }
}

bool Same(float a, float b) { return std::fabs(a - b) <= 1e-3f; }

// An unrotated quad as a canvas rectangle with the texture coordinates of its edges (a flip makes
// uLeft > uRight or vTop > vBottom).
struct CopyRect {
  float left, top, right, bottom;
  float uLeft, uRight, vTop, vBottom;
};

// Whether the corners form a canvas rectangle whose u runs along x and v along y: then it can be
// drawn as a (flipped) copy instead of triangles. Quarter turns (u along y) are not.
bool AsCopyRect(const ClipVertex* c, CopyRect& out) {
  float left = c[0].x, right = c[0].x, top = c[0].y, bottom = c[0].y;
  for (int i = 1; i < 4; ++i) {
    left = std::min(left, c[i].x);
    right = std::max(right, c[i].x);
    top = std::min(top, c[i].y);
    bottom = std::max(bottom, c[i].y);
  }
  if (right - left < 1e-3f || bottom - top < 1e-3f) return false;
  bool haveL = false, haveR = false, haveT = false, haveB = false;
  for (int i = 0; i < 4; ++i) {
    const bool onLeft = Same(c[i].x, left), onTop = Same(c[i].y, top);
    if (!onLeft && !Same(c[i].x, right)) return false;
    if (!onTop && !Same(c[i].y, bottom)) return false;
    float& u = onLeft ? out.uLeft : out.uRight;
    bool& haveU = onLeft ? haveL : haveR;
    if (haveU && !Same(u, c[i].u)) return false;
    u = c[i].u;
    haveU = true;
    float& v = onTop ? out.vTop : out.vBottom;
    bool& haveV = onTop ? haveT : haveB;
    if (haveV && !Same(v, c[i].v)) return false;
    v = c[i].v;
    haveV = true;
  }
  if (!(haveL && haveR && haveT && haveB)) return false;
  out.left = left;
  out.right = right;
  out.top = top;
  out.bottom = bottom;
  return true;
}

// Source texels for texture coordinates a..b (either order) on a side of `size` texels: whole texels
// (SDL copies take integer source rectangles), at least one.
void SourceSpan(float a, float b, int size, int& from, int& length) {
  const float lo = std::clamp(std::min(a, b), 0.0f, 1.0f), hi = std::clamp(std::max(a, b), 0.0f, 1.0f);
  from = std::min(static_cast<int>(std::lround(lo * size)), size - 1);
  const int to = static_cast<int>(std::lround(hi * size));
  length = std::max(1, to - from);
}

// Draws the part of `r` inside `clip` as one copy tinted by `colour`.
void CopyClipped(const DrawOut& out, SDL_Texture* texture, int texW, int texH, const CopyRect& r,
                 const CanvasRect& clip, SDL_Color colour) {
  const float left = std::max(r.left, clip.left), right = std::min(r.right, clip.right);
  const float top = std::max(r.top, clip.top), bottom = std::min(r.bottom, clip.bottom);
  if (right <= left || bottom <= top) return;
  auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  const float w = r.right - r.left, h = r.bottom - r.top;
  const float uL = lerp(r.uLeft, r.uRight, (left - r.left) / w), uR = lerp(r.uLeft, r.uRight, (right - r.left) / w);
  const float vT = lerp(r.vTop, r.vBottom, (top - r.top) / h), vB = lerp(r.vTop, r.vBottom, (bottom - r.top) / h);
  SDL_Rect source;
  SourceSpan(uL, uR, texW, source.x, source.w);
  SourceSpan(vT, vB, texH, source.y, source.h);
  SDL_FRect target{left, top, right - left, bottom - top};
  SnapToSourceSize(source, target);
  int flip = SDL_FLIP_NONE;
  if (uL > uR) flip |= SDL_FLIP_HORIZONTAL;
  if (vT > vB) flip |= SDL_FLIP_VERTICAL;
  out.CopyEx(texture, &source, target, colour, static_cast<SDL_RendererFlip>(flip));
}

// Triangles of a (rotated) quad, cut into a grid of pieces small enough for the software filler,
// each clipped to every rectangle of `clips`.
void AddPieces(std::vector<SDL_Vertex>& out, const ClipVertex* c, int texSide, const CanvasRect* clips, int clipCount,
               SDL_Color colour) {
  const double area = 0.5 * std::fabs((c[0].x - c[2].x) * (c[1].y - c[3].y) - (c[1].x - c[3].x) * (c[0].y - c[2].y));
  // Capped before any int conversion: a stray huge or infinite corner must not overflow it.
  const double cap = static_cast<double>(kMaxPiecesPerSide) * kMaxPiecesPerSide;
  const double needed = std::min(std::ceil(area * texSide / kMaxAreaTexels), cap);
  const float alongU = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
  const float alongV = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
  int nu = 1, nv = 1;
  if (needed > 1) {
    const double ratio =
        alongV > 0 && alongU > 0 ? std::clamp(static_cast<double>(alongU) / alongV, 1.0 / cap, cap) : 1.0;
    const double perSide = static_cast<double>(kMaxPiecesPerSide);
    nu = static_cast<int>(std::clamp(std::ceil(std::sqrt(needed * ratio)), 1.0, perSide));
    nv = std::clamp(static_cast<int>(std::ceil(needed / nu)), 1, kMaxPiecesPerSide);
  }
  // Bilinear over the corners: exact for the parallelograms sprites make.
  auto at = [&](int i, int j) {
    const float s = static_cast<float>(i) / nu, t = static_cast<float>(j) / nv;
    auto mix = [&](float a, float b, float cc, float d) {
      return (a * (1 - s) + b * s) * (1 - t) + (d * (1 - s) + cc * s) * t;
    };
    return ClipVertex{mix(c[0].x, c[1].x, c[2].x, c[3].x), mix(c[0].y, c[1].y, c[2].y, c[3].y),
                      mix(c[0].u, c[1].u, c[2].u, c[3].u), mix(c[0].v, c[1].v, c[2].v, c[3].v)};
  };
  for (int j = 0; j < nv; ++j) {
    for (int i = 0; i < nu; ++i) {
      const ClipVertex cell[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      for (int k = 0; k < clipCount; ++k) {
        ClipVertex clipped[kMaxClipped];
        const int n = ClipToRect(cell, clips[k], clipped);
        if (n >= 3) AddFan(out, clipped, n, colour);
      }
    }
  }
}

}  // namespace

void DrawTexturedQuads(RenderContext& context, SDL_Texture* texture, const TexturedQuad* quads, int count,
                       Color tint, SpriteMaskInteraction interaction) {
  if (!context.renderer || !texture || count <= 0 || tint.a <= 0) return;
  const bool restricted = context.masks && !context.masks->IsUnrestricted(interaction);
  // Inside with no mask at all shows nothing.
  if (!context.masks && interaction == SpriteMaskInteraction::VisibleInsideMask) return;
  int texW = 0, texH = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH) != 0 || texW <= 0 || texH <= 0) return;
  const SDL_Color colour{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};

  const CanvasRect whole{0, 0, static_cast<float>(context.targetWidth()), static_cast<float>(context.targetHeight())};
  const CanvasRect* clips = &whole;
  int clipCount = 1;
  if (restricted) {
    const std::vector<CanvasRect>& regions = context.masks->Regions(interaction);
    clips = regions.data();
    clipCount = static_cast<int>(regions.size());
    if (clipCount == 0) return;
  }

  // Copies and triangles are drawn in the quads' order: pending triangles go out before a copy.
  // Triangles take the vertex colour, copies the texture's mod.
  const DrawOut out = context.out();
  std::vector<SDL_Vertex>& vertices = Scratch();
  vertices.clear();
  auto flush = [&] {
    if (vertices.empty()) return;
    out.Geometry(texture, vertices.data(), static_cast<int>(vertices.size()));
    vertices.clear();
  };
  for (int q = 0; q < count; ++q) {
    ClipVertex corners[4];
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = context.view.WorldToCanvas(quads[q].world[i]);
      corners[i] = {p.x, p.y, quads[q].uv[i].x, quads[q].uv[i].y};
    }
    CopyRect rect;
    if (AsCopyRect(corners, rect)) {
      flush();
      for (int k = 0; k < clipCount; ++k) CopyClipped(out, texture, texW, texH, rect, clips[k], colour);
      continue;
    }
    AddPieces(vertices, corners, std::max(texW, texH), clips, clipCount, colour);
  }
  flush();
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
