// Big sprites drawn into a full-HD offscreen canvas (SDL's software renderer): every part of the
// picture must land where it belongs, unrotated, flipped, rotated, partly off the target, masked
// and tinted. Big triangles once crashed or tore there.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/render/offscreen_canvas.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_draw.h"
#include "platform/render/sprite_mask_set.h"
#include "platform/render/sprite_texture_cache.h"

namespace {

constexpr int kCols = 4, kRows = 2;
constexpr int kCellW = 410, kCellH = 230;  // source pixels: 1640 × 460, as big as a title banner

// Row-major, top row first; all distinct so a wrongly mapped part shows.
constexpr Rgba8 kCells[kRows][kCols] = {
    {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}},
    {{0, 255, 255, 255}, {255, 0, 255, 255}, {255, 128, 0, 255}, {128, 0, 255, 255}},
};
constexpr Rgba8 kBackground{0, 0, 0, 0};  // the canvas as created: nothing drawn

std::string Hex(Rgba8 c) {
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", c.r, c.g, c.b);
  return out;
}

std::string GridSvg() {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kCols * kCellW) +
                    "\" height=\"" + std::to_string(kRows * kCellH) + "\">";
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      svg += "<rect x=\"" + std::to_string(c * kCellW) + "\" y=\"" + std::to_string(r * kCellH) + "\" width=\"" +
             std::to_string(kCellW) + "\" height=\"" + std::to_string(kCellH) + "\" fill=\"" + Hex(kCells[r][c]) +
             "\"/>";
    }
  }
  return svg + "</svg>";
}

bool Near(Rgba8 a, Rgba8 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

std::string Text(Rgba8 c) {
  return "rgba(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

// A 1920 × 1080 canvas seeing 10 world units tall: 108 pixels per unit, so the picture's texture is
// 1771 × 497 and at scale 1 the quad is as big.
class LargeSpriteDraw : public ::testing::Test {
 protected:
  LargeSpriteDraw() : canvas(1920, 1080), view(1920, 1080) {
    sprite.image.format = ImageFormat::Svg;
    sprite.image.bytes = GridSvg();
    sprite.image.widthPixels = kCols * kCellW;
    sprite.image.heightPixels = kRows * kCellH;
    sprite.image.serial = NextImageSerial();
    textures.SetRenderer(canvas.renderer(), canvas.rendererGeneration());
  }

  RenderContext Context() { return RenderContext(canvas.renderer(), view, textures); }

  // Where texture point (u, v) (0..1, v down) of the sprite drawn with `p` lands on the canvas:
  // the same placement a sprite gets, pivot at the centre.
  Vec2 CanvasOf(const SpriteDrawParams& p, float u, float v) const {
    const Vec2 size = sprite.worldSize();
    const float x = (u - 0.5f) * size.x * p.scale.x * (p.flipX ? -1.0f : 1.0f);
    const float y = (0.5f - v) * size.y * p.scale.y * (p.flipY ? -1.0f : 1.0f);
    const float a = p.rotationDegrees * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    return view.WorldToCanvas({p.position.x + x * c - y * s, p.position.y + x * s + y * c});
  }

  // Checks the centre and four inner points of every cell that land on the canvas; `expect` maps a
  // cell's colour and canvas point to what should be there. Returns how many points were checked.
  template <class Expect>
  int CheckCells(const SpriteDrawParams& p, const std::string& label, Expect expect) {
    const float inner[5][2] = {{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}};
    int checked = 0;
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        for (const auto& f : inner) {
          const float u = (c + f[0]) / kCols, v = (r + f[1]) / kRows;
          const Vec2 at = CanvasOf(p, u, v);
          const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
          if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height()) continue;
          const Rgba8 want = expect(kCells[r][c], at);
          const Rgba8 got = canvas.ReadPixel(x, y);
          EXPECT_TRUE(Near(got, want)) << label << ": cell (" << c << ", " << r << ") at u " << u << " v " << v
                                       << " → pixel (" << x << ", " << y << ") is " << Text(got) << ", want "
                                       << Text(want);
          ++checked;
        }
      }
    }
    return checked;
  }
  int CheckCells(const SpriteDrawParams& p, const std::string& label) {
    return CheckCells(p, label, [](Rgba8 cell, Vec2) { return cell; });
  }

  OffscreenCanvas canvas;
  ScreenView view;
  SpriteTextureCache textures;
  Sprite sprite;
};

struct PlacementCase {
  const char* name;
  float scale;
  float rotationDegrees;
  bool flipX, flipY;
  Vec2 position;
};

TEST_F(LargeSpriteDraw, EveryPartOfABigSpriteLandsWhereItBelongs) {
  ASSERT_TRUE(canvas.isValid());
  const PlacementCase cases[] = {
      {"scale 0.5", 0.5f, 0, false, false, {0, 0}},
      {"scale 0.6", 0.6f, 0, false, false, {0, 0}},
      {"scale 0.65", 0.65f, 0, false, false, {0, 0}},
      {"scale 0.7", 0.7f, 0, false, false, {0, 0}},
      {"scale 1.0", 1.0f, 0, false, false, {0, 0}},
      {"scale 1.5, past the target's edges", 1.5f, 0, false, false, {1, 0.5f}},
      {"flipped across", 1.0f, 0, true, false, {0, 0}},
      {"flipped upside down", 0.7f, 0, false, true, {0, 0}},
      {"flipped both ways", 0.7f, 0, true, true, {0, 0}},
      {"half a turn", 0.7f, 180, false, false, {0, 0}},
      {"rotated 30°", 1.0f, 30, false, false, {0, 0}},
      {"rotated 30°, flipped", 1.0f, 30, true, false, {0, 0}},
      {"quarter turn", 0.9f, 90, false, false, {0, 0}},
      {"rotated 0.5° (nearly straight)", 0.7f, 0.5f, false, false, {0, 0}},
      {"rotated 20°, scale 2, partly off the target", 2.0f, 20, false, false, {6, -2}},
  };
  for (const PlacementCase& c : cases) {
    SDL_SetRenderDrawColor(canvas.renderer(), 0, 0, 0, 0);
    SDL_RenderClear(canvas.renderer());
    SpriteDrawParams p;
    p.position = c.position;
    p.rotationDegrees = c.rotationDegrees;
    p.scale = {c.scale, c.scale};
    p.flipX = c.flipX;
    p.flipY = c.flipY;
    RenderContext context = Context();
    DrawSprite(context, sprite, p);
    EXPECT_GT(CheckCells(p, c.name), 10) << c.name << ": the sprite should be on the canvas";
    // Outside the quad nothing is drawn: the canvas corners stay clear when the sprite leaves them.
    if (c.scale <= 1.0f && c.position.x == 0) {
      EXPECT_EQ(canvas.ReadPixel(2, 2), kBackground) << c.name;
      EXPECT_EQ(canvas.ReadPixel(1917, 1077), kBackground) << c.name;
    }
  }
}

TEST_F(LargeSpriteDraw, ABigSpriteInsideAMaskShowsOnlyThereAndRightlyMapped) {
  ASSERT_TRUE(canvas.isValid());
  // A mask over the right half of the world's upper part: world x 0..9, y -1..5.
  SpriteMaskSet masks;
  masks.Begin(canvas.width(), canvas.height());
  masks.Add(Bounds2D{{0, -1}, {9, 5}}, view);
  masks.Finish();
  const Vec2 maskMin = view.WorldToCanvas({0, 5}), maskMax = view.WorldToCanvas({9, -1});
  auto inMask = [&](Vec2 at) { return at.x >= maskMin.x && at.x < maskMax.x && at.y >= maskMin.y && at.y < maskMax.y; };

  for (float rotation : {0.0f, 25.0f}) {
    SDL_SetRenderDrawColor(canvas.renderer(), 0, 0, 0, 0);
    SDL_RenderClear(canvas.renderer());
    SpriteDrawParams p;
    p.scale = {1.5f, 1.5f};  // the part inside is still bigger than a triangle may be
    p.rotationDegrees = rotation;
    p.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    RenderContext context = Context();
    context.masks = &masks;
    DrawSprite(context, sprite, p);
    const std::string label = "masked, rotated " + std::to_string(rotation);
    CheckCells(p, label, [&](Rgba8 cell, Vec2 at) {
      // Points within a pixel of the mask's edge may go either way.
      const bool nearEdge = std::fabs(at.x - maskMin.x) < 1.5f || std::fabs(at.y - maskMax.y) < 1.5f;
      if (nearEdge) return canvas.ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
      return inMask(at) ? cell : kBackground;
    });
  }
}

TEST_F(LargeSpriteDraw, ATintedBigSpriteIsTintedAndTheTintDoesNotStayOnThePicture) {
  ASSERT_TRUE(canvas.isValid());
  SDL_SetRenderDrawColor(canvas.renderer(), 0, 0, 0, 0);
  SDL_RenderClear(canvas.renderer());
  RenderContext context = Context();
  // Tinted at the top left, then untinted and rotated on the right and straight at the bottom left,
  // all with the same texture and apart.
  SpriteDrawParams tinted;
  tinted.position = {-4.5f, 3.7f};
  tinted.scale = {0.5f, 0.5f};
  tinted.color = {0.5f, 1, 1, 1};
  DrawSprite(context, sprite, tinted);
  SpriteDrawParams plain;
  plain.position = {4.5f, 0};
  plain.scale = {0.5f, 0.5f};
  plain.rotationDegrees = 15;
  DrawSprite(context, sprite, plain);
  SpriteDrawParams straight;
  straight.position = {-4.5f, -3.7f};
  straight.scale = {0.5f, 0.5f};
  DrawSprite(context, sprite, straight);

  CheckCells(tinted, "tinted", [](Rgba8 cell, Vec2) {
    return Rgba8{static_cast<uint8_t>((cell.r * 128 + 127) / 255), cell.g, cell.b, cell.a};
  });
  CheckCells(plain, "untinted after a tinted one");
  CheckCells(straight, "untinted straight after a tinted one");
}

}  // namespace
