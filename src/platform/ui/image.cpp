#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.h"
#include "platform/render/sprite_texture_cache.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_layout.h"

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Draws in a row at one size after which an image whose size changed gets a texture of its own at
// that size: half a second at 60 frames a second, longer than a press or a pop-up's entrance.
constexpr int kSettledDraws = 30;

// Target pixels a screen rectangle covers.
int TargetSide(float screen, float toTarget) { return std::max(1, static_cast<int>(std::lround(screen * toTarget))); }

// Texture pixels per source pixel for a picture drawn over `space`'s rectangle: enough for its laid
// out size (never less than the canvas's own density), in quarter-octave steps so that a rectangle
// whose size animates makes a handful of textures, not one a frame.
float RasterScale(const UiSpace& space, const Sprite& sprite) {
  const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
  const float native = space.canvasScale * space.referencePixelsPerUnit / ppu;
  const float w = static_cast<float>(std::max(1, sprite.image.widthPixels));
  const float h = static_cast<float>(std::max(1, sprite.image.heightPixels));
  const float fit = std::max(space.rect.width * space.canvasScale / w, space.rect.height * space.canvasScale / h);
  const float wanted = std::max(native, fit);
  if (!(wanted > 0)) return 1;
  return std::exp2(std::ceil(std::log2(wanted) * 4 - 1e-3f) / 4);
}

Rect FitAspect(const Rect& r, float aspect) {
  if (!(aspect > 0) || r.height <= 0) return r;
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  const float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

// The rectangle of `aspect` (width over height) that covers `r`, centred on it.
Rect CoverAspect(const Rect& r, float aspect) {
  if (!(aspect > 0) || r.height <= 0) return r;
  if (r.width / r.height > aspect) {
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
  }
  const float w = r.height * aspect;
  return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
}

// The boundary point of the square [-1, 1]² in direction `degrees`.
Vec2 SquarePoint(float degrees) {
  const float a = degrees * kPi / 180.0f;
  const float c = std::cos(a), s = std::sin(a);
  const float m = std::max(std::fabs(c), std::fabs(s));
  return {c / m, s / m};
}

void DrawRadial(const UiDrawContext& context, SDL_Texture* texture, const Rect& r, float amount, int origin,
                bool clockwise, Color color) {
  static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
  const float dir = clockwise ? -1.0f : 1.0f;
  float current = kStart[((origin % 4) + 4) % 4];
  float remaining = amount * 360.0f;
  Vec2 unit[8];
  int count = 0;
  unit[count++] = {0, 0};
  unit[count++] = SquarePoint(current);
  while (remaining > 0 && count < 7) {
    // The next corner of the square (at 45° + k·90°) strictly ahead in the sweep.
    const float k = (current - 45.0f) / 90.0f;
    const float corner = 45.0f + 90.0f * (clockwise ? std::ceil(k) - 1 : std::floor(k) + 1);
    const float toCorner = std::fabs(corner - current);
    if (toCorner < remaining) {
      unit[count++] = SquarePoint(corner);
      remaining -= toCorner;
      current = corner;
    } else {
      unit[count++] = SquarePoint(current + dir * remaining);
      remaining = 0;
    }
  }
  Vec2 points[8], uvs[8];
  for (int i = 0; i < count; ++i) {
    const float fx = (unit[i].x + 1) * 0.5f, fy = (unit[i].y + 1) * 0.5f;
    points[i] = {r.x + fx * r.width, r.y + fy * r.height};
    uvs[i] = {fx, 1 - fy};
  }
  ui_draw::Fan(context, texture, points, uvs, count, color);
}

// Nine parts: borders (source pixels) kept at the canvas's pixels per unit, shrunk together when the
// rectangle is smaller than two borders.
void DrawSliced(const UiDrawContext& context, const CachedTexture& tex, const Sprite& sprite, const UiSpace& space,
                const Rect& r, Color color) {
  const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
  const float unitsPerSource = space.referencePixelsPerUnit / ppu;
  const SpriteBorder& b = sprite.border;
  float left = b.left * unitsPerSource * std::fabs(space.scale.x), right = b.right * unitsPerSource * std::fabs(space.scale.x);
  float bottom = b.bottom * unitsPerSource * std::fabs(space.scale.y), top = b.top * unitsPerSource * std::fabs(space.scale.y);
  if (left + right > r.width && left + right > 0) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float w = static_cast<float>(std::max(1, sprite.image.widthPixels));
  const float h = static_cast<float>(std::max(1, sprite.image.heightPixels));
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMax(), r.yMax() - top, r.yMin() + bottom, r.yMin()};  // top down, as the picture
  const float us[4] = {0, b.left / w, 1 - b.right / w, 1};
  const float vs[4] = {0, b.top / h, 1 - b.bottom / h, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Rect part = Rect::MinMax({xs[col], ys[row + 1]}, {xs[col + 1], ys[row]});
      const UvRect uv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
      ui_draw::Texture(context, tex.texture, tex.widthPixels, tex.heightPixels, uv, part, color);
    }
}

}  // namespace

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("sprite", sprite);
  // "type" names the component in scene files, so the draw mode is "imageType" there.
  v("imageType", type);
  v("preserveAspect", preserveAspect);
  v("aspect", aspect);
  v("fillMethod", fillMethod);
  v("fillAmount", fillAmount);
  v("fillOrigin", fillOrigin);
  v("fillClockwise", fillClockwise);
}

void Image::Draw(UiDrawContext& context, const UiSpace& space) {
  Rect r = space.ScreenRect();
  const Color c = drawnColor();
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (r.width <= 0 || r.height <= 0 || c.a <= 0 || amount <= 0) return;

  const Sprite* s = sprite.get();
  const bool sliced = s && type == ImageType::Sliced && !s->border.IsZero();
  if (s && amount >= 1 && !sliced) {
    DrawWhole(context, PlaceWhole(r), c);
    return;
  }
  CachedTexture tex;
  if (s) {
    if (!context.textures) return;
    tex = context.textures->Get(s->image, RasterScale(space, *s), s->path);
    if (!tex) return;  // the cache logged why, once
    if (preserveAspect && s->image.heightPixels > 0)
      r = FitAspect(r, static_cast<float>(s->image.widthPixels) / static_cast<float>(s->image.heightPixels));
  }

  if (amount < 1 && fillMethod == ImageFillMethod::Radial360) {
    DrawRadial(context, tex.texture, r, amount, fillOrigin, fillClockwise, c);
    return;
  }
  if (tex.flat) {
    // Any part of a one-colour picture is that colour: a filled rectangle draws it (a fill's
    // part of it too), exactly and far cheaper than a stretched copy.
    if (amount < 1 && fillMethod == ImageFillMethod::Horizontal) {
      const float w = r.width * amount;
      r = fillOrigin == 1 ? Rect{r.xMax() - w, r.y, w, r.height} : Rect{r.x, r.y, w, r.height};
    } else if (amount < 1 && fillMethod == ImageFillMethod::Vertical) {
      const float h = r.height * amount;
      r = fillOrigin == 1 ? Rect{r.x, r.yMax() - h, r.width, h} : Rect{r.x, r.y, r.width, h};
    }
    ui_draw::FillRect(context, r, Color{c.r * tex.flatR / 255.0f, c.g * tex.flatG / 255.0f, c.b * tex.flatB / 255.0f,
                                        c.a * tex.flatA / 255.0f});
    return;
  }
  UvRect uv;
  if (amount < 1 && fillMethod == ImageFillMethod::Horizontal) {
    const float w = r.width * amount;
    if (fillOrigin == 1) {
      r = {r.xMax() - w, r.y, w, r.height};
      uv = {1 - amount, 0, amount, 1};
    } else {
      r.width = w;
      uv = {0, 0, amount, 1};
    }
  } else if (amount < 1 && fillMethod == ImageFillMethod::Vertical) {
    const float h = r.height * amount;
    if (fillOrigin == 1) {
      r = {r.x, r.yMax() - h, r.width, h};
      uv = {0, 0, 1, amount};
    } else {
      r.height = h;
      uv = {0, 1 - amount, 1, amount};
    }
  } else if (sliced) {
    DrawSliced(context, tex, *s, space, r, c);
    return;
  }
  if (!s) {
    ui_draw::FillRect(context, r, c);
    return;
  }
  ui_draw::Texture(context, tex.texture, tex.widthPixels, tex.heightPixels, uv, r, c);
}

ImageAspect Image::aspectInForce() const {
  return aspect == ImageAspect::Stretch && preserveAspect ? ImageAspect::Fit : aspect;
}

Image::Placement Image::PlaceWhole(const Rect& rect) const {
  const Sprite* s = sprite.get();
  const ImageAspect rule = aspectInForce();
  if (!s || rule == ImageAspect::Stretch || s->image.heightPixels <= 0 || s->image.widthPixels <= 0)
    return {rect, rect};
  const float ratio = static_cast<float>(s->image.widthPixels) / static_cast<float>(s->image.heightPixels);
  if (rule == ImageAspect::Fit) {
    const Rect fitted = FitAspect(rect, ratio);
    return {fitted, fitted};
  }
  return {CoverAspect(rect, ratio), rect};
}

void Image::DrawWhole(UiDrawContext& context, const Placement& place, Color c) {
  const Sprite& s = *sprite.get();
  if (!context.textures) return;
  const Rect& r = place.shown;
  const Rect& p = place.picture;
  // The texture is made for the whole picture, the overhang of a Fill included, so what shows is
  // still copied 1:1.
  const int w = TargetSide(p.width, context.toTarget.x), h = TargetSide(p.height, context.toTarget.y);
  m_sameSizeDraws = w == m_drawnWidth && h == m_drawnHeight ? m_sameSizeDraws + 1 : 0;
  m_drawnWidth = w;
  m_drawnHeight = h;
  if (m_exactWidth == 0 || (m_sameSizeDraws >= kSettledDraws && (w != m_exactWidth || h != m_exactHeight))) {
    m_exactWidth = w;
    m_exactHeight = h;
  }
  const CachedTexture tex = context.textures->GetSized(s.image, m_exactWidth, m_exactHeight, s.path);
  if (!tex) return;  // the cache logged why, once
  if (tex.flat) {
    ui_draw::FillRect(context, r,
                      Color{c.r * tex.flatR / 255.0f, c.g * tex.flatG / 255.0f, c.b * tex.flatB / 255.0f,
                            c.a * tex.flatA / 255.0f});
    return;
  }
  UvRect uv;
  if (p.width > 0 && p.height > 0) {
    uv = {(r.x - p.x) / p.width, (p.yMax() - r.yMax()) / p.height, r.width / p.width, r.height / p.height};
  }
  ui_draw::Texture(context, tex.texture, tex.widthPixels, tex.heightPixels, uv, r, c);
}

void Image::Preload(SpriteTextureCache& textures, Vec2 toTarget) {
  const Sprite* s = sprite.get();
  if (!s || !transform()) return;
  const UiSpace space = UiLayout::SpaceOf(*transform());
  const bool sliced = type == ImageType::Sliced && !s->border.IsZero();
  if (fillAmount < 1 || sliced) {
    textures.Get(s->image, RasterScale(space, *s), s->path);
    return;
  }
  const Rect r = PlaceWhole(space.ScreenRect()).picture;
  if (r.width <= 0 || r.height <= 0) return;
  m_exactWidth = TargetSide(r.width, toTarget.x);
  m_exactHeight = TargetSide(r.height, toTarget.y);
  textures.GetSized(s->image, m_exactWidth, m_exactHeight, s->path);
}

void Image::SetNativeSize() {
  const Sprite* s = sprite.get();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  const Canvas* canvas = UiLayout::RootCanvasOf(transform());
  const float reference = canvas && canvas->referencePixelsPerUnit > 0 ? canvas->referencePixelsPerUnit : 100;
  const float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = {s->image.widthPixels * reference / ppu, s->image.heightPixels * reference / ppu};
}
