/*
 * Checks drawing into an offscreen canvas, resizing it and saving it as PNG. Pixels are drawn with
 * plain SDL calls on the canvas's renderer, then read back through ReadPixel or, for a saved
 * picture, from the file loaded again. Probes sit at corners and at the edges of filled
 * rectangles, where a wrong size, offset or row order would show.
 */
#include "platform/render/offscreen_canvas.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "platform/render/temp_folder.h"

namespace {

// Column x, row y of a surface loaded back from disk, whatever its pixel format.
Rgba8 PixelOf(SDL_Surface* image, int x, int y) {
  // RGBA32 puts the bytes in the order r, g, b, a on any machine. If the conversion fails, the
  // caller gets a default colour.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  Rgba8 out;
  if (!rgba) return out;
  // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
  const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
  out = {p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(rgba);
  return out;
}

// Leaves its colour set on the renderer and draws with the blend mode in force.
void FillRect(OffscreenCanvas& canvas, SDL_Rect rect, Rgba8 c) {
  SDL_SetRenderDrawColor(canvas.renderer(), c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(canvas.renderer(), &rect);
}

TEST(OffscreenCanvas, DrawsWithoutAWindowWithOrWithoutTheVideoSubsystem) {
  // First with nothing initialised (what a test or tool gets), then with the dummy video driver
  // that headless runs use.
  for (bool withVideo : {false, true}) {
    SCOPED_TRACE(withVideo ? "dummy video driver" : "no video subsystem");
    if (withVideo) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    } else {
      // Holds only while nothing earlier in the same process has left the video subsystem running,
      // which is also why this case comes before the dummy driver.
      ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    }
    {
      // The inner block destroys the canvas before the video subsystem is shut down below.
      OffscreenCanvas canvas(64, 32);
      ASSERT_TRUE(canvas.isValid()) << SDL_GetError();
      EXPECT_EQ(canvas.width(), 64);
      EXPECT_EQ(canvas.height(), 32);
      EXPECT_EQ(canvas.surface()->w, 64);
      EXPECT_EQ(canvas.surface()->h, 32);
      int outputW = 0, outputH = 0;
      SDL_GetRendererOutputSize(canvas.renderer(), &outputW, &outputH);
      EXPECT_EQ(outputW, 64);
      EXPECT_EQ(outputH, 32);

      SDL_SetRenderDrawColor(canvas.renderer(), 10, 20, 30, 255);
      SDL_RenderClear(canvas.renderer());
      // Covers columns 60 to 63 and rows 0 and 1, so column 63 is its last and 59 the first one
      // left of it.
      FillRect(canvas, {60, 0, 4, 2}, {200, 100, 50, 255});
      EXPECT_EQ(canvas.ReadPixel(0, 31), (Rgba8{10, 20, 30, 255}));
      EXPECT_EQ(canvas.ReadPixel(63, 0), (Rgba8{200, 100, 50, 255}));
      EXPECT_EQ(canvas.ReadPixel(59, 0), (Rgba8{10, 20, 30, 255}));
      EXPECT_EQ(canvas.ReadPixel(64, 0), Rgba8{}) << "out of range reads zero";
      EXPECT_EQ(canvas.ReadPixel(0, -1), Rgba8{});
    }
    if (withVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

TEST(OffscreenCanvas, ResizeRecreatesTheTargetAtTheNewSize) {
  OffscreenCanvas canvas(16, 16);
  // Textures belong to the renderer that made them, so a changed generation tells their holders to
  // make them again.
  const int generation = canvas.rendererGeneration();
  canvas.Resize(16, 16);
  EXPECT_EQ(canvas.rendererGeneration(), generation) << "same size keeps the renderer and its textures";

  canvas.Resize(40, 24);
  ASSERT_TRUE(canvas.isValid());
  EXPECT_NE(canvas.rendererGeneration(), generation);
  EXPECT_EQ(canvas.width(), 40);
  EXPECT_EQ(canvas.height(), 24);
  EXPECT_EQ(canvas.surface()->w, 40);
  EXPECT_EQ(canvas.surface()->h, 24);
  SDL_SetRenderDrawColor(canvas.renderer(), 1, 2, 3, 255);
  SDL_RenderClear(canvas.renderer());
  EXPECT_EQ(canvas.ReadPixel(39, 23), (Rgba8{1, 2, 3, 255})) << "the new renderer draws over the whole new surface";

  canvas.Resize(0, -5);
  EXPECT_EQ(canvas.width(), 1) << "sizes are at least one pixel";
  EXPECT_EQ(canvas.height(), 1);
  EXPECT_TRUE(canvas.isValid());
}

TEST(OffscreenCanvas, SavePngRoundTripsThroughAFileInANewFolder) {
  TempFolder temp;
  OffscreenCanvas canvas(30, 20);
  SDL_SetRenderDrawColor(canvas.renderer(), 240, 230, 200, 255);
  SDL_RenderClear(canvas.renderer());
  FillRect(canvas, {5, 3, 2, 2}, {30, 140, 90, 255});
  // A half-transparent pixel must survive as straight alpha, not premultiplied.
  SDL_SetRenderDrawBlendMode(canvas.renderer(), SDL_BLENDMODE_NONE);
  // Without blending, the four values are stored as given. Blended over the opaque background, the
  // pixel would end with alpha 255 and a mixed colour.
  FillRect(canvas, {29, 19, 1, 1}, {200, 40, 60, 128});

  const std::string path = temp.File("shots/deeper/frame.png");
  std::string error = "untouched";
  ASSERT_TRUE(canvas.SavePng(path, &error)) << error;
  ASSERT_TRUE(std::filesystem::exists(path));

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 30);
  EXPECT_EQ(loaded->h, 20);
  // The rectangle covers columns 5 and 6 and rows 3 and 4, so this is its last pixel. In a picture
  // saved upside down it would be in row 15.
  EXPECT_EQ(PixelOf(loaded, 6, 4), (Rgba8{30, 140, 90, 255})) << "row 4 counted from the top, as drawn";
  EXPECT_EQ(PixelOf(loaded, 0, 0), (Rgba8{240, 230, 200, 255}));
  EXPECT_EQ(PixelOf(loaded, 29, 19), (Rgba8{200, 40, 60, 128}));
  SDL_FreeSurface(loaded);
}

TEST(OffscreenCanvas, SavePngReportsWhyItCouldNotWrite) {
  TempFolder temp;
  const std::string aFile = temp.File("not_a_folder.txt");
  // The temporary stream closes at the end of the statement, so the file is complete before a path
  // uses it as a folder.
  std::ofstream(aFile) << "x";
  std::filesystem::create_directories(temp.File("a_folder"));

  struct Case {
    const char* name;
    std::string path;
  };
  const Case cases[] = {
      {"parent is a file", aFile + "/shot.png"},
      {"path is a folder", temp.File("a_folder")},
      {"empty path", ""},
  };
  OffscreenCanvas canvas(8, 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(canvas.SavePng(c.path, &error));
    EXPECT_FALSE(error.empty());
    // Every string contains the empty one, so looking for an empty path would prove nothing.
    if (!c.path.empty()) {
      EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    EXPECT_FALSE(canvas.SavePng(c.path, nullptr)) << "no error string is fine too";
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(aFile)) << "a failed save leaves what was there";
}

}  // namespace
