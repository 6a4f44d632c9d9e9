// Draw lists: what two frames' lists say differs, and that drawing only that part of the later one
// over the earlier one's picture gives the later one's picture.

#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/offscreen_canvas.h"

namespace {

constexpr int kW = 200, kH = 120;

// A texture of `w` x `h` with a pattern of its own, so that any texel out of place shows.
SDL_Texture* Patterned(SDL_Renderer* renderer, int w, int h, uint32_t seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  auto* p = static_cast<uint32_t*>(s->pixels);
  for (int i = 0; i < w * h; ++i) p[i] = 0xc0000000u | ((static_cast<uint32_t>(i) + seed) * 2654435761u & 0xffffff);
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(s);
  return t;
}

struct Scene {
  SDL_Texture* background;  // stretched over everything
  SDL_Texture* sprite;      // drawn 1:1
  SDL_Texture* other;
};

// A frame: a clear, the stretched background, a row of sprites, one of them at `spriteX`, and
// optionally a fill that only some frames have.
void Record(DrawList& list, const Scene& s, float spriteX, bool withFill, SDL_Texture* last = nullptr) {
  list.Begin(kW, kH);
  const DrawOut out(nullptr, &list);
  out.Clear({10, 20, 30, 255});
  out.Copy(s.background, nullptr, {0, 0, kW, kH});
  for (int i = 0; i < 4; ++i) out.Copy(s.sprite, nullptr, {10.0f + 45 * i, 80, 20, 20});
  out.Copy(s.sprite, nullptr, {spriteX, 30, 20, 20});
  if (withFill) out.FillRect({150, 10, 30, 15}, {255, 0, 0, 128});
  out.CopyEx(last ? last : s.other, nullptr, {100, 50, 16, 16}, {255, 255, 255, 255}, SDL_FLIP_HORIZONTAL);
}

bool Contains(const PixelBox& outer, const PixelBox& inner) {
  return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}

class DrawListTest : public ::testing::Test {
 protected:
  DrawListTest() : canvas(kW, kH) {
    scene.background = Patterned(canvas.renderer(), 67, 41, 1);
    scene.sprite = Patterned(canvas.renderer(), 20, 20, 2);
    scene.other = Patterned(canvas.renderer(), 16, 16, 3);
  }
  ~DrawListTest() override { ForgetRetiredTextures(); }

  std::vector<Rgba8> Pixels(const OffscreenCanvas& c) const {
    std::vector<Rgba8> out;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) out.push_back(c.ReadPixel(x, y));
    return out;
  }

  OffscreenCanvas canvas;
  Scene scene{};
};

TEST_F(DrawListTest, TheDamageIsWhereTheTwoListsDiffer) {
  ASSERT_TRUE(canvas.isValid());
  DrawList before, after;
  Record(before, scene, 60, false);
  const PixelBox whole{0, 0, kW, kH};
  struct Case {
    const char* name;
    std::function<void()> change;
    PixelBox mustHold;  // pixels the damage must include
    bool empty;         // nothing differs
  };
  SDL_Texture* replacement = nullptr;
  const Case cases[] = {
      {"the same frame", [&] { Record(after, scene, 60, false); }, {}, true},
      {"one sprite moved", [&] { Record(after, scene, 64, false); }, {60, 30, 84, 50}, false},
      {"a fill added between", [&] { Record(after, scene, 60, true); }, {150, 10, 180, 25}, false},
      {"a texture retired and another made at its place",
       [&] {
         NoteTextureRetired(scene.other);
         Record(after, scene, 60, false);
       },
       {100, 50, 116, 66}, false},
      {"another texture drawn", [&] {
         replacement = scene.sprite;
         Record(after, scene, 60, false, replacement);
       },
       {100, 50, 116, 66}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRetiredTextures();
    c.change();
    const PixelBox damage = DrawList::Damage(before, after);
    if (c.empty) {
      EXPECT_TRUE(damage.empty());
      continue;
    }
    EXPECT_TRUE(Contains(damage, c.mustHold)) << damage.x0 << " " << damage.y0 << " " << damage.x1 << " " << damage.y1;
    EXPECT_LT(damage.area(), whole.area() / 4) << "only around what changed";
    // The stretched background lies under every change: the part to draw grows to all of it.
    EXPECT_EQ(after.WithWholeStretchedCopies(damage), whole);
  }

  DrawList resized;
  resized.Begin(kW + 1, kH);
  EXPECT_EQ(DrawList::Damage(before, resized), (PixelBox{0, 0, kW + 1, kH})) << "a new size is all new";
}

TEST_F(DrawListTest, DrawingTheDamagedPartOverTheLastPictureGivesTheNewPicture) {
  ASSERT_TRUE(canvas.isValid());
  OffscreenCanvas fresh(kW, kH);
  ASSERT_TRUE(fresh.isValid());
  // The same textures on both canvases' renderers are not possible: each canvas gets its own set,
  // made in the same order, and its own lists.
  const Scene other{Patterned(fresh.renderer(), 67, 41, 1), Patterned(fresh.renderer(), 20, 20, 2),
                    Patterned(fresh.renderer(), 16, 16, 3)};
  for (const bool stretchedBackground : {false, true}) {
    SCOPED_TRACE(stretchedBackground ? "over a stretched background" : "over a background at its own size");
    Scene here = scene, there = other;
    if (!stretchedBackground) {
      here.background = Patterned(canvas.renderer(), kW, kH, 4);
      there.background = Patterned(fresh.renderer(), kW, kH, 4);
    }
    DrawList before, after, afterThere;
    Record(before, here, 60, false);
    before.Replay(canvas.renderer());
    Record(after, here, 63.5f, true);
    const PixelBox damage = after.WithWholeStretchedCopies(DrawList::Damage(before, after));
    after.Replay(canvas.renderer(), &damage);

    Record(afterThere, there, 63.5f, true);
    afterThere.Replay(fresh.renderer());
    EXPECT_TRUE(Pixels(canvas) == Pixels(fresh));
    if (!stretchedBackground) {
      EXPECT_LT(damage.area(), kW * kH / 4);
    }
  }
}

// A draw call made past DrawOut would never reach a window's list: the window would not redraw
// for it, and it would land under the replayed frame. Only the list itself calls SDL to draw.
TEST(DrawCalls, OnlyTheDrawListCallsSdlToDraw) {
  const std::filesystem::path src = std::filesystem::path(PLAYHOUSE_SOURCE_ASSETS).parent_path() / "src";
  const std::regex drawing(R"(SDL_Render(Copy|Geometry|Fill|Draw|Clear|SetClipRect)\w*\s*\()");
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    if (entry.path().filename() == "draw_list.cpp") continue;
    std::ifstream file(entry.path());
    std::string line;
    for (int n = 1; std::getline(file, line); ++n)
      if (std::regex_search(line, drawing))
        found.push_back(std::filesystem::relative(entry.path(), src).string() + ":" + std::to_string(n));
  }
  std::ostringstream where;
  for (const std::string& f : found) where << "\n  " << f;
  EXPECT_TRUE(found.empty()) << "draw through DrawOut (platform/render/draw_list.h) instead:" << where.str();
}

}  // namespace
