#pragma once
// Picture assets: sprites (SVG or PNG art with pixels per unit, a pivot and slicing borders),
// textures (a picture without placement, for materials and UI) and materials. Loaded by
// sprite_loader.h; drawn through SpriteTextureCache, which rasterises SVG at the screen's density.

#include <cstdint>
#include <string>

#include "platform/assets/asset_ref.h"
#include "platform/math/vec.h"

enum class ImageFormat { Svg, Png };

// The picture's file as read, kept so that SVG can be rasterised again at another scale (a window
// resize) and PNG decoded again for a new renderer.
struct ImageSource {
  ImageFormat format = ImageFormat::Png;
  std::string bytes;   // the whole file
  int widthPixels = 0;   // native size in source pixels (an SVG's own width and height)
  int heightPixels = 0;
  uint64_t serial = 0;  // unique per loaded picture in this process: the texture cache's key
  bool isValid() const { return serial != 0 && widthPixels > 0 && heightPixels > 0; }
};

// Slicing borders in source pixels, measured inwards from each edge.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite : AssetBase {
  ImageSource image;
  float pixelsPerUnit = 100;  // source pixels per world unit (art is drawn at 100)
  Vec2 pivot{0.5f, 0.5f};     // normalised: (0, 0) bottom-left, (1, 1) top-right
  SpriteBorder border;        // for sliced drawing

  // The native size in world units.
  Vec2 worldSize() const {
    return {image.widthPixels / pixelsPerUnit, image.heightPixels / pixelsPerUnit};
  }
};

struct Texture : AssetBase {
  ImageSource image;
};

// A placeholder until a renderer needs more than a colour: line renderers read the tint.
struct Material : AssetBase {
  Color color;
};

// A fresh serial for an ImageSource built in code (tests, generated pictures).
uint64_t NextImageSerial();
