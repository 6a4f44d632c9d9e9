#pragma once
// UI text drawn with SDL2_ttf: wrapped at its rectangle's width, broken at every '\n', aligned in
// its rectangle, lines that do not fit its height left out (unless it overflows). The picture is
// made only when the text, font, size, line spacing, alignment or the rectangle's size change,
// never per frame; the colour is laid over it when drawn, so fading text costs nothing.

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
  bool MakeRequest(const UiSpace& space, TextRasterRequest& out);

  std::shared_ptr<const Font> m_defaultFont;
  bool m_defaultFontTried = false;
  int m_rasterizations = 0;
};
