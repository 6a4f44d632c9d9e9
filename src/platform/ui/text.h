#pragma once
// UI text drawn with SDL2_ttf: wrapped at its rectangle's width, broken at every '\n', aligned in
// its rectangle, lines that do not fit its height left out (unless it overflows). The picture is
// made at the size the text is drawn at (its parents' scales included), so its letters are copied
// 1:1, and only when the text, font, size, line spacing, alignment, the rectangle's size or the
// drawn size change, never per frame: while the drawn size keeps changing (a punch, a pop-up's
// entrance) the last picture is drawn scaled, and once the size has held for a moment a picture of
// that size is made. The colour is laid over it when drawn, so fading text costs nothing.

#include <memory>
#include <string>

#include "platform/assets/asset_ref.h"
#include "platform/data/enum_info.h"
#include "platform/ui/font.h"
#include "platform/ui/graphic.h"

class TextRasterCache;
struct TextRasterRequest;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
PLAYHOUSE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
               LowerCenter, LowerRight);

// Wrap: lines break at the rectangle's width. Overflow: only at '\n'.
enum class HorizontalWrapMode { Wrap, Overflow };
PLAYHOUSE_ENUM(HorizontalWrapMode, Wrap, Overflow);
// Truncate: lines below the rectangle are not drawn. Overflow: they are.
enum class VerticalWrapMode { Truncate, Overflow };
PLAYHOUSE_ENUM(VerticalWrapMode, Truncate, Overflow);

class Text : public Graphic {
  PLAYHOUSE_COMPONENT(Text)

 public:
  Text();
  void Fields(FieldVisitor& v) override;
  void Draw(UiDrawContext& context, const UiSpace& space) override;

  // `font`, or the shipped Comic Neue when it is empty; null when neither can be opened.
  const Font* resolvedFont();
  // Makes the picture for the current layout, so showing the text later rasterises nothing.
  void Preload(TextRasterCache& texts);
  // How many times this text's picture was made (a test sees that a still frame makes none).
  int rasterizations() const { return m_rasterizations; }
  // The pixel size of the font in the picture drawn last (0 before any): the font size times the
  // drawn scale the picture was made for.
  int rasterPixelSize() const { return m_rasterPixelSize; }

  // Configured.
  std::string text;
  AssetRef<Font> font;  // empty: the default font
  int fontSize = 14;    // canvas units: the height of the font's em
  float lineSpacing = 1;  // times the font's line height
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

 private:
  friend class TextRasterCache;
  // What the picture depends on in `space`; false when there is nothing to draw.
  // `rasterScale`: screen pixels per local unit the picture is made for.
  bool MakeRequest(const UiSpace& space, float rasterScale, TextRasterRequest& out);
  // The scale to make the picture for when drawn in `space`: the drawn scale once it has held.
  float SettledRasterScale(const UiSpace& space);

  std::shared_ptr<const Font> m_defaultFont;
  bool m_defaultFontTried = false;
  int m_rasterizations = 0;
  int m_rasterPixelSize = 0;
  float m_rasterScale = 0;  // screen pixels per local unit of the current picture; 0: none yet
  int m_drawnPixelSize = 0;  // the font's pixel size as drawn last, and for how many draws in a row
  int m_samePixelSizeDraws = 0;
};
