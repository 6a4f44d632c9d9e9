/*
 * Checks how picture files become sprites and textures: native size from the file, scale, pivot
 * and border from the sidecar, and errors that name the file at fault. The tests go from
 * LoadSpriteFile and ApplySpriteMeta alone to an AssetStore with the loader installed. The
 * SvgHeader tests cover the quick route, which takes the size from the root element's text, and
 * hold it against decoding, because both must measure a picture alike.
 */
#include "platform/render/sprite_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/assets/asset_store.h"
#include "platform/render/svg_header.h"
#include "platform/render/temp_folder.h"

namespace {

const std::string kSprites = PLAYHOUSE_TEST_DATA "/sprites";

// The full path is where the file is read from; the short name is what the sprite keeps as its
// path.
std::shared_ptr<Sprite> Load(const std::string& file, std::string* error = nullptr) {
  return LoadSpriteFile(kSprites + "/" + file, file, error);
}

// Binary mode writes the bytes unchanged, and the temporary stream closes at the end of the
// statement, so the file is complete before anything loads it.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(SpriteLoader, ReadsSvgAndPngWithTheirNativeSizeAndSidecars) {
  struct Case {
    const char* file;
    ImageFormat format;
    int width, height;
    float pixelsPerUnit;
    Vec2 pivot;
    Vec2 worldSize;
  };
  // World size is pixels over pixels per unit: halves.svg is 200 / 100 by 100 / 100, or 2 x 1, and
  // swatch.png at 4 per unit is 4 / 4 by 2 / 4, or 1 x 0.5.
  const Case cases[] = {
      {"red.svg", ImageFormat::Svg, 100, 100, 100, {0.5f, 0.5f}, {1, 1}},
      {"halves.svg", ImageFormat::Svg, 200, 100, 100, {0.5f, 0.5f}, {2, 1}},
      {"standing.svg", ImageFormat::Svg, 100, 200, 100, {0.5f, 0}, {1, 2}},
      {"swatch.png", ImageFormat::Png, 4, 2, 4, {0.5f, 0.5f}, {1, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    std::shared_ptr<Sprite> sprite = Load(c.file, &error);
    ASSERT_TRUE(sprite) << error;
    EXPECT_EQ(sprite->path, c.file);
    EXPECT_EQ(sprite->image.format, c.format);
    EXPECT_EQ(sprite->image.widthPixels, c.width);
    EXPECT_EQ(sprite->image.heightPixels, c.height);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, c.pixelsPerUnit);
    EXPECT_EQ(sprite->pivot, c.pivot);
    EXPECT_EQ(sprite->worldSize(), c.worldSize);
    EXPECT_TRUE(sprite->border.IsZero());
    EXPECT_TRUE(sprite->image.isValid());
  }
  std::shared_ptr<Sprite> frame = Load("frame.svg");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->border.left, 20);
  EXPECT_EQ(frame->border.top, 20);
  EXPECT_NE(Load("red.svg")->image.serial, Load("red.svg")->image.serial) << "each loaded picture has its own key";
}

TEST(SpriteLoader, SidecarProblemsNameTheFileAndTheField) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  // The two large numbers fail at different stages: 1e400 is beyond a double and stops the parser,
  // while 1e39 parses but is beyond a float, which ends near 3.4e38. The borders of 60 and 60 are
  // each fine, but together take 120 of the 100 pixels.
  const Case cases[] = {
      {"{ \"pivot\": [0.5, 0", "not valid JSON"},
      {"{ \"pivot\": [1e400, 0] }", "not valid JSON: line 1, column 13: expected a number a double can hold, found 1e400"},
      {"{ \"pixelsPerUnit\": 1e39 }", "pixelsPerUnit: expected a number above 0, found 1e+39"},
      {"[1, 2]", "expected an object"},
      {"{ \"pixelsPerUnit\": 0 }", "pixelsPerUnit: expected a number above 0, found 0"},
      {"{ \"pixelsPerUnit\": \"100\" }", "pixelsPerUnit: expected a number above 0, found \"100\""},
      {"{ \"pivot\": [0.5] }", "pivot: expected [x, y]"},
      {"{ \"border\": [1, 2, 3] }", "border: expected [left, bottom, right, top]"},
      {"{ \"border\": [-1, 0, 0, 0] }", "none below 0"},
      {"{ \"border\": [60, 0, 60, 0] }", "borders that fit the picture (100 x 100 pixels)"},
      {"{ \"scale\": 2 }", "scale: expected one of pixelsPerUnit, pivot, border"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Loaded afresh for each case, so the check for an unchanged scale cannot be met or spoilt by
    // an earlier one.
    std::shared_ptr<Sprite> sprite = Load("red.svg");
    ASSERT_TRUE(sprite);
    std::string error;
    EXPECT_FALSE(ApplySpriteMeta(c.text, "art/red.svg.meta.json", *sprite, &error));
    EXPECT_NE(error.find("art/red.svg.meta.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100) << "a rejected sidecar changes nothing";
  }
  // Every problem at once, comments allowed.
  Sprite sprite = *Load("red.svg");
  std::string error;
  // Both fields are wrong and both must be named, so reading may not stop at the first problem.
  EXPECT_FALSE(ApplySpriteMeta("{ // two mistakes\n \"pivot\": 1, \"border\": [0] }", "m.json", sprite, &error));
  EXPECT_NE(error.find("pivot"), std::string::npos) << error;
  EXPECT_NE(error.find("border"), std::string::npos) << error;
  EXPECT_TRUE(ApplySpriteMeta("/* all */ { \"pixelsPerUnit\": 50, \"pivot\": [0, 1], \"border\": [10, 0, 10, 0] }",
                              "m.json", sprite, &error));
  EXPECT_FLOAT_EQ(sprite.pixelsPerUnit, 50);
  EXPECT_EQ(sprite.pivot, (Vec2{0, 1}));
  EXPECT_EQ(sprite.border.right, 10);
  // The same 100 x 100 picture at 50 pixels per unit is 2 x 2.
  EXPECT_EQ(sprite.worldSize(), (Vec2{2, 2}));
}

TEST(SpriteLoader, TheAssetStoreReportsMissingBrokenAndInvalidFilesByName) {
  TempFolder folder;
  // The picture itself is well formed; its sidecar alone makes the load fail, and the error must
  // name the sidecar rather than the picture.
  Write(folder.File("bad_meta.svg"), "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
  Write(folder.File("bad_meta.svg.meta.json"), "{ \"pivot\": \"middle\" }");
  Write(folder.File("broken.png"), "not a png at all");
  Write(folder.File("fine.svg"), "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='10'/>");
  AssetStore store(folder.File(""));
  // The store is given its loader before the first Load, as it is what turns these files into
  // sprites and textures.
  InstallSpriteLoader(store);

  struct Case {
    const char* path;
    const char* fragment;
  };
  const Case cases[] = {{"missing.svg", "missing.svg"},
                        {"broken.png", "broken.png: not a readable PNG picture"},
                        {"bad_meta.svg", "bad_meta.svg.meta.json: pivot: expected [x, y]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_EQ(store.Load(AssetKind::Sprite, c.path, &error), nullptr);
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
  }
  std::string error;
  auto sprite = store.Load<Sprite>("fine.svg", &error);
  ASSERT_TRUE(sprite) << error;
  EXPECT_EQ(sprite->path, "fine.svg");
  // Without a sidecar the scale is 100 pixels per unit, so 30 x 10 pixels give 0.3 x 0.1.
  EXPECT_EQ(sprite->worldSize(), (Vec2{0.3f, 0.1f}));
  // The same path is asked for as another kind, and must give a Texture although a Sprite was just
  // loaded from it.
  auto texture = store.Load<Texture>("fine.svg", &error);
  ASSERT_TRUE(texture) << error;
  EXPECT_EQ(texture->image.widthPixels, 30);
  EXPECT_EQ(store.Load(AssetKind::Texture, "broken.png", &error), nullptr);
  EXPECT_NE(error.find("broken.png"), std::string::npos) << error;
}

TEST(SpriteLoader, TheShippedBrokenFixtureIsRefused) {
  std::string error;
  EXPECT_EQ(Load("broken.svg", &error), nullptr);
  EXPECT_NE(error.find("broken.svg: not a readable SVG picture"), std::string::npos) << error;
}

}  // namespace

TEST(SvgHeader, ReadsOnlyPlainPixelSizesFromTheRootElement) {
  struct Case {
    const char* text;
    bool read;
    int width, height;
  };
  // A fraction is rounded up, 120.25 to 121, and spaces around the equals sign or inside the
  // quotes are allowed. stroke-width must not be taken for width, nor svgx for svg. Other units,
  // percentages, a zero side and a tag that is never closed are refused, which leaves the
  // measuring to the slower route.
  const Case cases[] = {
      {"<svg xmlns='http://www.w3.org/2000/svg' width='30' height='10'/>", true, 30, 10},
      {"<?xml version='1.0'?>\n<svg\n  width=\"120.25px\" height = \" 80 \" viewBox='0 0 1 1'>", true, 121, 80},
      {"<svg stroke-width='3' width='40' height='20'>", true, 40, 20},
      {"<svg width='40' height='50%'>", false, 0, 0},
      {"<svg width='4cm' height='2cm'>", false, 0, 0},
      {"<svg viewBox='0 0 40 20'>", false, 0, 0},
      {"<svg width='0' height='20'>", false, 0, 0},
      {"<svgx width='40' height='20'>", false, 0, 0},
      {"<svg width='40' height='20'", false, 0, 0},
      {"not a picture", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int w = 0, h = 0;
    ASSERT_EQ(ReadSvgHeaderSize(c.text, w, h), c.read);
    if (c.read) {
      EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.width, c.height));
    }
  }
}

TEST(SvgHeader, EveryShippedPictureMeasuresTheSameByItsHeaderAsByDecodingIt) {
  int measured = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PLAYHOUSE_SOURCE_ASSETS "/sprites")) {
    // The folder may hold other files, such as sidecars; only the SVG pictures are measured.
    if (entry.path().extension() != ".svg") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses around the first iterator make this a string and not the declaration
    // of a function.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ImageSource byHeader, byDecoding;
    std::string error;
    ASSERT_TRUE(ReadImageSource(bytes, entry.path().string(), byHeader, &error, PictureCheck::Header)) << error;
    ASSERT_TRUE(ReadImageSource(bytes, entry.path().string(), byDecoding, &error, PictureCheck::Decode)) << error;
    EXPECT_EQ(byHeader.widthPixels, byDecoding.widthPixels);
    EXPECT_EQ(byHeader.heightPixels, byDecoding.heightPixels);
    ++measured;
  }
  // An empty folder would pass the loop without checking anything.
  EXPECT_GT(measured, 0) << "no shipped picture found";
}

TEST(SvgHeader, APictureWithoutASizeInItsHeaderIsDecodedToMeasureIt) {
  ImageSource image;
  std::string error;
  // The root has just a viewBox, which the header reader refuses, and the rect has no size, so the
  // 30 can only come from the viewBox. Asking for PictureCheck::Header must still succeed here.
  const std::string noSize = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 30 10'><rect/></svg>";
  EXPECT_TRUE(ReadImageSource(noSize, "art/box.svg", image, &error, PictureCheck::Header)) << error;
  EXPECT_EQ(image.widthPixels, 30) << "no size in the header: decoded";
}
