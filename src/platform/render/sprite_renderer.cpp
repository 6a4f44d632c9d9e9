#include "platform/render/sprite_renderer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/object/transform.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite_draw.h"
#include "platform/render/sprite_texture_cache.h"

namespace {

// One slice along an axis: a span of the local rectangle and the texture coordinates it shows.
struct Span {
  float from, to;    // local world units
  float uFrom, uTo;  // texture coordinates, 0..1
};

// Splits [0, drawn) into up to three spans: the two borders at their own size (shrunk together when
// the drawn size is smaller than both) and the stretched middle. Returns the number of spans.
int SliceAxis(float drawn, float sourcePixels, float ppu, float lowBorder, float highBorder, Span out[3]) {
  float low = lowBorder / ppu;
  float high = highBorder / ppu;
  if (low + high > drawn && low + high > 0) {
    const float shrink = drawn / (low + high);
    low *= shrink;
    high *= shrink;
  }
  const float uLow = lowBorder / sourcePixels;
  const float uHigh = 1 - highBorder / sourcePixels;
  int n = 0;
  if (low > 0) out[n++] = {0, low, 0, uLow};
  if (drawn - low - high > 0) out[n++] = {low, drawn - high, uLow, uHigh};
  if (high > 0) out[n++] = {drawn - high, drawn, uHigh, 1};
  return n;
}

}  // namespace

void SpriteRenderer::Fields(FieldVisitor& v) {
  Renderer2D::Fields(v);
  v("sprite", sprite);
  v("color", color);
  v("flipX", flipX);
  v("flipY", flipY);
  v("drawMode", drawMode);
  v("size", size);
  v("maskInteraction", maskInteraction);
}

Bounds2D SpriteRenderer::localRect() const {
  const Sprite* s = sprite.get();
  if (!s) return {};
  const Vec2 drawn = drawMode == SpriteDrawMode::Sliced ? size : s->worldSize();
  const Vec2 min{-s->pivot.x * drawn.x, -s->pivot.y * drawn.y};
  return {min, min + drawn};
}

Bounds2D SpriteRenderer::bounds() const {
  const Transform* t = transform();
  const Vec2 origin = t->position().xy();
  const Sprite* s = sprite.get();
  if (!s) return {origin, origin};
  Bounds2D local = localRect();
  // A flip mirrors the rectangle about the pivot.
  if (flipX) local = {{-local.max.x, local.min.y}, {-local.min.x, local.max.y}};
  if (flipY) local = {{local.min.x, -local.max.y}, {local.max.x, -local.min.y}};
  const Vec2 corners[4] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
  const Vec2 first = t->TransformPoint(corners[0]).xy();
  Bounds2D out{first, first};
  for (int i = 1; i < 4; ++i) out.Encapsulate(t->TransformPoint(corners[i]).xy());
  return out;
}

void SpriteRenderer::Preload(RenderContext& context) {
  if (const Sprite* s = sprite.get()) context.textures.Get(*s, context.pixelsPerUnit);
}

void SpriteRenderer::Draw(RenderContext& context) {
  const Sprite* s = sprite.get();
  if (!s || !context.renderer || color.a <= 0) return;
  const Bounds2D local = localRect();
  const Vec2 drawn = local.size();
  if (drawn.x <= 0 || drawn.y <= 0) return;
  const CachedTexture texture = context.textures.Get(*s, context.pixelsPerUnit);
  if (!texture) return;

  const Transform* t = transform();
  const float sx = flipX ? -1.0f : 1.0f;
  const float sy = flipY ? -1.0f : 1.0f;
  // Local point (x right, y up, origin at the pivot) → world, with the flip about the pivot.
  auto toWorld = [&](float x, float y) { return t->TransformPoint(Vec3{x * sx, y * sy, 0}).xy(); };

  Span xs[3], ys[3];
  int nx, ny;
  if (drawMode == SpriteDrawMode::Sliced && !s->border.IsZero()) {
    nx = SliceAxis(drawn.x, static_cast<float>(s->image.widthPixels), s->pixelsPerUnit, s->border.left,
                   s->border.right, xs);
    ny = SliceAxis(drawn.y, static_cast<float>(s->image.heightPixels), s->pixelsPerUnit, s->border.bottom,
                   s->border.top, ys);
  } else {
    nx = ny = 1;
    xs[0] = {0, drawn.x, 0, 1};
    ys[0] = {0, drawn.y, 0, 1};
  }

  TexturedQuad quads[9];
  int count = 0;
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      const float x0 = local.min.x + xs[i].from, x1 = local.min.x + xs[i].to;
      const float y0 = local.min.y + ys[j].from, y1 = local.min.y + ys[j].to;
      // Texture v runs down the picture while local y runs up.
      const float u0 = xs[i].uFrom, u1 = xs[i].uTo;
      const float v0 = 1 - ys[j].uFrom, v1 = 1 - ys[j].uTo;
      TexturedQuad& q = quads[count++];
      q.world[0] = toWorld(x0, y0);
      q.world[1] = toWorld(x1, y0);
      q.world[2] = toWorld(x1, y1);
      q.world[3] = toWorld(x0, y1);
      q.uv[0] = {u0, v0};
      q.uv[1] = {u1, v0};
      q.uv[2] = {u1, v1};
      q.uv[3] = {u0, v1};
    }
  }
  DrawTexturedQuads(context, texture.texture, quads, count, color, maskInteraction);
}
