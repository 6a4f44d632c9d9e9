// Pictures asked for far larger than a texture may be (a huge SVG, a camera zoomed far in, a very
// wide UI image) are rasterised within the budget, drawn scaled, and said once in the log; a
// picture declared huge is checked without rasterising it at that size.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/log/log_capture.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_loader.h"
#include "platform/render/sprite_texture_cache.h"

namespace {

std::string SquareSvg(int side) {
  const std::string s = std::to_string(side);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 100 100\">"
         "<rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
         "<rect x=\"50\" y=\"0\" width=\"50\" height=\"100\" fill=\"#0000ff\"/></svg>";
}

int WarningsContaining(const LogCapture& log, const std::string& text) {
  int n = 0;
  for (const LogLine& line : log.Lines()) n += line.text.find(text) != std::string::npos;
  return n;
}

TEST(PictureSizeLimit, TexturesStayWithinTheBudgetWhateverIsAsked) {
  OffscreenCanvas canvas(64, 64);
  ASSERT_NE(canvas.renderer(), nullptr);
  SpriteTextureCache textures;
  textures.SetRenderer(canvas.renderer(), canvas.rendererGeneration());
  LogCapture log(/*quiet*/ true);

  ImageSource image;
  std::string error;
  ASSERT_TRUE(ReadImageSource(SquareSvg(30000), "art/huge.svg", image, &error, PictureCheck::Decode)) << error;
  EXPECT_EQ(image.widthPixels, 30000);

  struct Case {
    const char* name;
    std::function<CachedTexture()> get;
    int width, height;  // what the texture is made at
  };
  const Case cases[] = {
      {"an SVG declared 30000 x 30000", [&] { return textures.Get(image, 1.0f, "art/huge.svg"); }, 4096, 4096},
      {"a camera zoomed far in", [&] { return textures.Get(image, 1.0f / 0.015f, "art/huge.svg"); }, 4096, 4096},
      {"a UI image 36000 wide", [&] { return textures.GetSized(image, 36000, 200, "art/huge.svg"); }, 8192, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CachedTexture t = c.get();
    ASSERT_TRUE(t);
    EXPECT_EQ(t.widthPixels, c.width);
    EXPECT_EQ(t.heightPixels, c.height);
    EXPECT_LE(static_cast<long long>(t.widthPixels) * t.heightPixels, SpriteTextureCache::kLargestPixels);
  }
  EXPECT_EQ(WarningsContaining(log, "art/huge.svg: a picture of"), 1) << "said once per picture";
  // Scaled, not cropped: the texture still holds both halves.
  EXPECT_FLOAT_EQ(textures.Get(image, 1.0f, "art/huge.svg").scaleX, 4096.0f / 30000);
}

TEST(PictureSizeLimit, FittingKeepsTheShapeAndLeavesSmallPicturesAlone) {
  struct Case {
    int w, h, side;
    bool shrinks;
    int wantW, wantH;
  };
  const Case cases[] = {
      {1920, 1080, 8192, false, 1920, 1080},
      {4096, 4096, 8192, false, 4096, 4096},
      {8192, 4096, 8192, true, 5792, 2896},  // the pixel budget, not the side
      {20000, 100, 8192, true, 8192, 40},
      {3000, 3000, 2048, true, 2048, 2048},  // a renderer that takes less
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    int w = c.w, h = c.h;
    EXPECT_EQ(SpriteTextureCache::FitToBudget(w, h, c.side), c.shrinks);
    EXPECT_EQ(w, c.wantW);
    EXPECT_EQ(h, c.wantH);
  }
}

// Sizes in a viewBox or in other units are no plain header, and were measured by decoding the
// picture at that size: gigabytes for these, or a refusal when not even that could be allocated.
TEST(PictureSizeLimit, AnSvgDeclaredHugeInAnyFormIsMeasuredWithoutDecodingItAtThatSize) {
  const std::string open = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
  const std::string body = "><rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>";
  struct Case {
    const char* name;
    std::string svg;
    int width, height;  // 0: refused
  };
  const Case cases[] = {
      {"a viewBox alone", open + "viewBox=\"0 0 30000 20000\"" + body, 30000, 20000},
      {"a viewBox no surface could hold", open + "viewBox=\"0,0,1000000,1000000\"" + body, 1000000, 1000000},
      {"inches", open + "width=\"300in\" height=\"1in\"" + body, 28800, 96},
      {"percentages of a viewBox", open + "width=\"100%\" height=\"100%\" viewBox=\"0 0 40000 10\"" + body, 40000,
       10},
      {"no size but the drawing's", open + "><rect width=\"100000\" height=\"100000\"/></svg>", 0, 0},
      {"more than any picture", open + "viewBox=\"0 0 1e9 10\"" + body, 0, 0},
      // Found by fuzzing: the decoder reads the last width and a height the header has no value for.
      {"a second, huge width and a height without a value", open + "width=\"100\" height\t\n width=\"33333100\"" + body,
       0, 0},
  };
  for (PictureCheck check : {PictureCheck::Header, PictureCheck::Decode}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (check == PictureCheck::Header ? ", header" : ", decode"));
      ImageSource image;
      std::string error;
      const bool read = ReadImageSource(c.svg, "art/huge.svg", image, &error, check);
      if (c.width == 0) {
        EXPECT_FALSE(read);
        EXPECT_NE(error.find("art/huge.svg: not a readable SVG picture (its root element"), std::string::npos) << error;
        continue;
      }
      ASSERT_TRUE(read) << error;
      EXPECT_EQ(image.widthPixels, c.width);
      EXPECT_EQ(image.heightPixels, c.height);
    }
  }
}

TEST(PictureSizeLimit, APngTooLargeForATextureIsAnErrorAtLoad) {
  // A header that declares 30000 x 30000 (the decoder never gets to allocate it).
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {30000u, 30000u})
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xff);
  png += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
  ImageSource image;
  std::string error;
  EXPECT_FALSE(ReadImageSource(png, "art/wall.png", image, &error, PictureCheck::Decode));
  EXPECT_NE(error.find("art/wall.png: not a readable PNG picture (it is 30000 x 30000 pixels, more than 8192 a side)"),
            std::string::npos)
      << error;
}

}  // namespace
