#pragma once
// A UI picture: a sprite (or, without one, a plain rectangle of its colour) stretched over its
// rectangle, optionally kept to the sprite's aspect, drawn sliced when asked and the sprite has
// borders, and partly filled (a progress bar or a radial timer) when fillAmount is below 1.
// DOColor and DOFade animate it through its colour.

#include "platform/assets/asset_ref.h"
#include "platform/data/enum_info.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

// Simple stretches the whole sprite; Sliced keeps the sprite's borders at their size and stretches
// its edges and centre (a sprite without borders draws as Simple).
enum class ImageType { Simple, Sliced };
PLAYHOUSE_ENUM(ImageType, Simple, Sliced);

// How a whole picture meets a rectangle of another shape. Stretch fills the rectangle and bends the
// picture; Fit keeps its shape inside the rectangle, centred (what preserveAspect asks); Fill keeps
// its shape and covers the rectangle, centred, cutting off what overhangs (a full-screen
// background on any screen's aspect). Sliced and partly filled images are laid out as Stretch.
enum class ImageAspect { Stretch, Fit, Fill };
PLAYHOUSE_ENUM(ImageAspect, Stretch, Fit, Fill);

enum class ImageFillMethod { Horizontal, Vertical, Radial360 };
PLAYHOUSE_ENUM(ImageFillMethod, Horizontal, Vertical, Radial360);

class SpriteTextureCache;
struct UiSpace;

class Image : public Graphic {
  PLAYHOUSE_COMPONENT(Image)

 public:
  void Fields(FieldVisitor& v) override;
  void Draw(UiDrawContext& context, const UiSpace& space) override;

  // Sizes the rectangle to the sprite's pixels at the canvas's reference pixels per unit (a sprite
  // of 100 pixels per unit keeps one canvas unit per pixel) and pins both anchors together, as the
  // size then no longer follows the parent. Nothing without a sprite.
  void SetNativeSize();
  // Makes the sprite's texture for its current layout (`toTarget`: target pixels per screen
  // pixel), so showing it later rasterises nothing.
  void Preload(SpriteTextureCache& textures, Vec2 toTarget);
  // How the whole picture is laid out over `rect` (screen units): the picture's own rectangle
  // (larger than `rect` under Fill) and the part of `rect` it shows in. `rect` itself without a
  // sprite, when sliced or partly filled.
  struct Placement {
    Rect picture;
    Rect shown;
  };
  Placement PlaceWhole(const Rect& rect) const;
  // The aspect rule in force: `aspect`, or Fit when only preserveAspect asks for it.
  ImageAspect aspectInForce() const;

  // Configured. The fill applies whenever fillAmount is below 1, whatever the type; a partly
  // filled image draws its part of the whole sprite (not sliced).
  AssetRef<Sprite> sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;  // the sprite keeps its shape, centred in the rectangle (Fit)
  ImageAspect aspect = ImageAspect::Stretch;  // Fit or Fill win over preserveAspect
  ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
  float fillAmount = 1;         // 0..1
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;    // Radial360 only

 private:
  // A whole picture is drawn from a texture rasterised at exactly the size it is drawn at, so it is
  // copied 1:1. While its drawn size keeps changing (an animated scale) the last such texture is
  // drawn stretched instead of rasterising one a frame; once the size has held for a moment, a
  // texture of that size is made.
  void DrawWhole(UiDrawContext& context, const Placement& place, Color c);
  int m_exactWidth = 0;  // target pixels of the texture made for this image last; 0: none yet
  int m_exactHeight = 0;
  int m_drawnWidth = 0;  // target pixels it was drawn at last, and for how many draws in a row
  int m_drawnHeight = 0;
  int m_sameSizeDraws = 0;
};
