/*
 * Draws Text components on the test screen and judges them by their pixels. Text is given a blue
 * that IsInk recognises; FindInk turns the matching pixels into a count and a bounding box, and
 * InkBands counts the lines of text. The tests change a Text, run frames and only then read the
 * screen, because the picture follows a change when a frame is drawn. Counters on the Text tell
 * when its picture was made anew and at what size. The last test loads font files directly,
 * without a screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/assets/asset_store.h"
#include "platform/ui/font.h"
#include "platform/ui/font_loader.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace ui_test;

namespace {

constexpr Color kInk{0, 0, 0.8f, 1};

// Accepts blended edge pixels as well as solid ones. Halfway between kInk and white is about (128,
// 128, 230), which counts; a quarter of ink gives about (191, 191, 242), which fails the limit of
// 150 on red and green.
bool IsInk(Rgba8 p) { return p.b > 120 && p.r < 150 && p.g < 150 && p.b > p.r + 60; }

// The limits start beyond any screen position, so the first ink pixel replaces them all. Without
// ink they keep those values and center() and height() mean nothing (height() would be -1048576),
// so check count first.
struct Ink {
  int count = 0;
  int outside = 0;  // ink pixels outside `inside`
  int xMin = 1 << 20, xMax = -1, yMin = 1 << 20, yMax = -1;  // screen pixels
  Vec2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
  // Both end rows belong to the ink: rows 100 to 103 are 4 high.
  int height() const { return yMax - yMin + 1; }
};

// Scans the whole screen rather than just the rectangle, as ink that strayed out of it is what
// `outside` has to count.
Ink FindInk(const UiWorld& ui, const Rect& inside) {
  Ink ink;
  for (int y = 0; y < ui.canvas.height(); ++y)
    for (int x = 0; x < ui.canvas.width(); ++x) {
      if (!IsInk(ui.PixelAt(x, y))) continue;
      ++ink.count;
      // Tests the pixel's centre. For a box from x 90 to 390, pixel 90 (centre 90.5) is inside and
      // pixel 390 (centre 390.5) is outside.
      if (!inside.Contains({x + 0.5f, y + 0.5f})) ++ink.outside;
      ink.xMin = std::min(ink.xMin, x);
      ink.xMax = std::max(ink.xMax, x);
      ink.yMin = std::min(ink.yMin, y);
      ink.yMax = std::max(ink.yMax, y);
    }
  return ink;
}

// Rows (screen y) with ink, as bands of consecutive rows.
int InkBands(const UiWorld& ui) {
  int bands = 0;
  bool previous = false;
  for (int y = 0; y < ui.canvas.height(); ++y) {
    bool any = false;
    for (int x = 0; x < ui.canvas.width() && !any; ++x) any = IsInk(ui.PixelAt(x, y));
    // A band starts where an inked row follows an empty one, so two lines of text count separately
    // only with a blank row between them. The gap under the dot of an "i" does not split a line if
    // a taller letter covers it.
    if (any && !previous) ++bands;
    previous = any;
  }
  return bands;
}

// A 300 × 100 text box spanning x 90..390, y 85..185.
Text* CentredText(UiWorld& ui, const std::string& s, int fontSize = 32) {
  // Only the box is centred. The letters keep the default alignment, upper left, unless a test
  // changes it.
  GameObject* canvas = ui.MakeCanvas("Canvas");
  Text* text = ui.MakeElement("Label", canvas, {0.5f, 0.5f}, {0, 0}, {300, 100})->AddComponent<Text>();
  text->text = s;
  text->fontSize = fontSize;
  text->color = kInk;
  return text;
}

TEST(TextTest, DrawsInkInsideItsRectangleOnlyWithTheShippedFont) {
  UiWorld ui;
  Text* text = CentredText(ui, "Hello, world!");
  ui.Frame();
  // No font was set, so this is the default one. The check ends the test on null because the next
  // line dereferences it.
  ASSERT_NE(text->resolvedFont(), nullptr);
  EXPECT_EQ(text->resolvedFont()->path, kDefaultFontPath);
  const Rect box = text->rectTransform()->screenRect();
  const Ink ink = FindInk(ui, box);
  EXPECT_GT(ink.count, 200);
  EXPECT_EQ(ink.outside, 0);
  // Upper left by default: the ink starts at the box's top-left corner.
  EXPECT_LT(ink.xMin, 90 + 8);
  EXPECT_GT(ink.yMax, 185 - 14);
}

TEST(TextTest, MakesItsPictureOnlyWhenWhatItShowsChanges) {
  UiWorld ui;
  Text* text = CentredText(ui, "Score 10");
  ui.Frames(5);
  EXPECT_EQ(text->rasterizations(), 1);

  struct Step { const char* name; void (*change)(Text&); int rasterizations; };
  // The steps build on each other: each number is the running total since the start, and earlier
  // changes stay in force, so the order matters. "Same text again" assigns a newly built string
  // with equal contents.
  const Step steps[] = {
      {"colour", [](Text& t) { t.color = {0, 0, 0.6f, 1}; }, 1},
      {"position", [](Text& t) { t.rectTransform()->anchoredPosition = {5, -5}; }, 1},
      {"punch scale", [](Text& t) { t.transform()->localScale = {1.2f, 1.2f, 1}; }, 1},
      {"same text again", [](Text& t) { t.text = std::string("Score ") + "10"; }, 1},
      {"text", [](Text& t) { t.text = "Score 11"; }, 2},
      {"size", [](Text& t) { t.fontSize = 20; }, 3},
      {"rectangle width", [](Text& t) { t.rectTransform()->sizeDelta.x = 250; }, 4},
      {"alignment", [](Text& t) { t.alignment = TextAnchor::MiddleRight; }, 5},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.change(*text);
    // Three frames are too few for a new drawn size to count as settled, so the punch scale goes
    // on using the old picture.
    ui.Frames(3);
    EXPECT_EQ(text->rasterizations(), s.rasterizations);
  }
  // The colour set in the first step has a blue of about 153, still above the 120 that IsInk asks
  // for.
  EXPECT_GT(FindInk(ui, text->rectTransform()->screenRect()).count, 50);
}

// A text is rasterised at the size it is drawn at, its parents' scales included, so its letters
// are copied 1:1 (stretching a picture made for another size spaces them unevenly); while that size
// animates the last picture is drawn scaled, and a new one is made only once the size holds.
TEST(TextTest, ItsPictureIsMadeAtTheDrawnSizeOnceThatSizeHolds) {
  UiWorld ui;
  GameObject* canvas = ui.MakeCanvas("Canvas");
  GameObject* card = ui.MakeElement("Card", canvas, {0.5f, 0.5f}, {0, 0}, {400, 200});
  Text* text = ui.MakeElement("Label", card, {0.5f, 0.5f}, {0, 0}, {300, 100})->AddComponent<Text>();
  text->text = "information";
  text->fontSize = 40;
  text->color = kInk;
  ui.Frames(2);
  EXPECT_EQ(text->rasterPixelSize(), 40);
  const int fullHeight = FindInk(ui, text->rectTransform()->screenRect()).height();

  {
    SCOPED_TRACE("a parent at rest at 0.8");
    card->transform()->localScale = {0.8f, 0.8f, 1};
    // Long enough for the new size to count as settled; 40 × 0.8 gives the 32 pixels expected
    // below.
    ui.Frames(40);
    EXPECT_EQ(text->rasterPixelSize(), 32);
    EXPECT_EQ(text->rasterizations(), 2);
    EXPECT_NEAR(FindInk(ui, text->rectTransform()->screenRect()).height(), fullHeight * 0.8f, 2);
  }
  {
    SCOPED_TRACE("a scale that animates");
    const int before = text->rasterizations();
    for (int frame = 0; frame < 60; ++frame) {
      // Runs from 0.8 to 0.8 + 0.4 × 59 / 60, about 1.193. Once that holds, 40 × 1.193 = 47.7
      // gives a picture at 48.
      const float k = 0.8f + 0.4f * static_cast<float>(frame) / 60;  // a pop-up growing
      card->transform()->localScale = {k, k, 1};
      ui.Frame();
    }
    EXPECT_EQ(text->rasterizations(), before) << "the last picture is drawn scaled meanwhile";
    EXPECT_EQ(text->rasterPixelSize(), 32);
    ui.Frames(40);  // at rest at 1.19
    EXPECT_EQ(text->rasterizations(), before + 1);
    EXPECT_EQ(text->rasterPixelSize(), 48);
  }
}

TEST(TextTest, WrapsAtTheRectangleAndBreaksAtNewlines) {
  {
    SCOPED_TRACE("wrapping");
    UiWorld ui;
    Text* text = CentredText(ui, "one two three four five six seven", 24);
    // Narrow enough to force several lines and tall enough to keep them. The number of bands is
    // only a minimum because the exact breaks depend on letter widths.
    text->rectTransform()->sizeDelta = {120, 200};
    ui.Frame();
    const Rect box = text->rectTransform()->screenRect();
    const Ink ink = FindInk(ui, box);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_GE(InkBands(ui), 3);
  }
  {
    SCOPED_TRACE("newline");
    UiWorld ui;
    // With horizontal overflow the box's width cannot break the line, so both bands come from the
    // newline.
    CentredText(ui, "A\nB", 24)->horizontalOverflow = HorizontalWrapMode::Overflow;
    ui.Frame();
    EXPECT_EQ(InkBands(ui), 2);
  }
  {
    SCOPED_TRACE("lines below the rectangle are left out");
    UiWorld ui;
    Text* text = CentredText(ui, "first\nsecond\nthird", 24);
    // A height of 40 has room for one line at size 24 but not for two.
    text->rectTransform()->sizeDelta = {300, 40};
    ui.Frame();
    EXPECT_EQ(InkBands(ui), 1);
    EXPECT_EQ(FindInk(ui, text->rectTransform()->screenRect()).outside, 0);
    text->verticalOverflow = VerticalWrapMode::Overflow;
    ui.Frame();
    EXPECT_EQ(InkBands(ui), 3);
  }
}

TEST(TextTest, AlignmentPlacesTheTextInItsRectangle) {
  struct Case { TextAnchor anchor; float wantX; float wantY; };  // as fractions of the box
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 1}, {TextAnchor::MiddleCenter, 0.5f, 0.5f},
                        {TextAnchor::LowerRight, 1, 0}, {TextAnchor::UpperCenter, 0.5f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    UiWorld ui;
    Text* text = CentredText(ui, "Mid", 28);
    text->alignment = c.anchor;
    ui.Frame();
    const Rect box = text->rectTransform()->screenRect();
    const Ink ink = FindInk(ui, box);
    ASSERT_GT(ink.count, 0);
    // Measures from the edge the anchor names, or between centres for 0.5. For LowerRight this is
    // the gap to the right edge, and the next line takes the gap to the bottom edge.
    const float x = c.wantX == 0 ? ink.xMin - box.xMin() : c.wantX == 1 ? box.xMax() - ink.xMax : ink.center().x - box.center().x;
    const float y = c.wantY == 1 ? box.yMax() - ink.yMax : c.wantY == 0 ? ink.yMin - box.yMin() : ink.center().y - box.center().y;
    EXPECT_LT(std::abs(x), 12) << "horizontal";
    // Looser than the horizontal limit, since letters do not fill the height of their line: "Mid"
    // has nothing below the baseline.
    EXPECT_LT(std::abs(y), 14) << "vertical";
  }
}

TEST(FontLoaderTest, LoadsFontsAndRefusesFilesThatAreNotFonts) {
  AssetStore store(PLAYHOUSE_TEST_DATA);
  // The loader is installed per store, so the second store below needs its own call before it can
  // load a Font.
  InstallFontLoader(store);
  std::string error;
  EXPECT_EQ(store.Load<Font>("ui/not_a_font.ttf", &error), nullptr);
  EXPECT_NE(error.find("not a TrueType or OpenType font"), std::string::npos) << error;

  AssetStore shipped(PLAYHOUSE_SOURCE_ASSETS);
  InstallFontLoader(shipped);
  for (const char* path : {kDefaultFontPath, "fonts/ComicNeue-Bold.otf"}) {
    SCOPED_TRACE(path);
    auto font = shipped.Load<Font>(path, &error);
    ASSERT_NE(font, nullptr) << error;
    EXPECT_NE(font->AtSize(18), nullptr);
    // Equal sizes give the same pointer, while a size of 0 gives null, which a caller has to
    // expect.
    EXPECT_EQ(font->AtSize(18), font->AtSize(18));  // opened once per size
    EXPECT_EQ(font->AtSize(0), nullptr);
  }
}

}  // namespace
