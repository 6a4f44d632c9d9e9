/*
 * Renders small scenes with the debug view and reads single pixels back to check markers, parent
 * lines, marker sizes, the view centre, allocations and saved screenshots. The fixture keeps two
 * canvases of equal size: the renderer's own, redrawn by each Render call, and one drawn once from
 * an empty world. A pixel counts as marked when the two differ, so grid and axes do not pass for
 * objects. Tests build objects, render, then look; a change to the scene shows only after another
 * render.
 */
#include "platform/render/debug_view_renderer.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <set>
#include <tuple>

#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "support/allocation_counter.h"
#include "platform/render/screenshot.h"
#include "platform/render/temp_folder.h"
#include "platform/world/world.h"

namespace {

// 400×300 pixels: 30 per world unit, world (0, 0) at canvas (200, 150). Objects stand at half
// units so that no grid line crosses the pixels looked at.
class DebugViewTest : public ::testing::Test {
 protected:
  DebugViewTest() : renderer(400, 300), empty(400, 300) {}

  void SetUp() override {
    world.ReplaceActiveScene(std::make_unique<Scene>("t"));
    // The same view of an empty world: what every pixel looks like with nothing on it.
    World nothing;
    // Both this world and its renderer are gone when SetUp returns; only the pixels in the
    // fixture's canvas are kept for comparison.
    nothing.ReplaceActiveScene(std::make_unique<Scene>("empty"));
    DebugViewRenderer blank(empty);
    blank.Render(nothing);
  }

  GameObject* Make(const char* name, Vec3 localPosition, GameObject* parent = nullptr) {
    GameObject* go = world.activeScene().CreateGameObject(name, parent ? parent->transform() : nullptr);
    go->transform()->localPosition = localPosition;
    return go;
  }

  Vec2 PixelOf(Vec2 worldPoint) { return renderer.view().WorldToCanvas(worldPoint); }
  // The cast drops the fraction to pick a pixel: world x = 2.5 is 200 + 2.5 * 30 = 275, so column
  // 275 is read.
  Rgba8 At(Vec2 canvasPoint) {
    return renderer.canvas().ReadPixel(static_cast<int>(canvasPoint.x), static_cast<int>(canvasPoint.y));
  }
  Rgba8 EmptyAt(Vec2 canvasPoint) {
    return empty.ReadPixel(static_cast<int>(canvasPoint.x), static_cast<int>(canvasPoint.y));
  }
  // Valid only while the view centre is where it was for the blank canvas. Once the view moves,
  // the grid moves with it and would differ by itself.
  bool Marked(Vec2 canvasPoint) { return At(canvasPoint) != EmptyAt(canvasPoint); }

  World world;
  // Declared after the world and so destroyed before it. A test that hands this renderer to the
  // world has to take it back before it ends.
  DebugViewRenderer renderer;
  OffscreenCanvas empty;
};

TEST_F(DebugViewTest, TheEmptyViewIsCalmBackgroundWithGridAndAxes) {
  const Vec2 origin = PixelOf({0, 0});
  const Vec2 open = PixelOf({2.5f, 1.5f});
  EXPECT_EQ(EmptyAt(open), DebugViewRenderer::kBackground);
  EXPECT_NE(EmptyAt(origin), DebugViewRenderer::kBackground) << "the axes cross at the origin";
  EXPECT_NE(EmptyAt(PixelOf({2.5f, 0})), DebugViewRenderer::kBackground) << "x axis";
  // The column of the grid line at x = 2 is paired with the row of the open point, which keeps the
  // sample away from the x axis.
  const Rgba8 gridLine = EmptyAt({PixelOf({2, 0}).x, open.y});
  EXPECT_NE(gridLine, DebugViewRenderer::kBackground) << "a grid line at x = 2";
  // Faint: the grid stays close to the background.
  EXPECT_LT(std::abs(gridLine.r - DebugViewRenderer::kBackground.r), 40);
}

TEST_F(DebugViewTest, DrawsAnActiveObjectWhereItStandsInItsColour) {
  Make("cup", {2.5f, 1.5f});
  world.persistentScene().CreateGameObject("music")->transform()->localPosition = {-2.5f, 1.5f};
  renderer.Render(world);

  EXPECT_EQ(At(PixelOf({2.5f, 1.5f})), DebugViewRenderer::MarkerColor("cup"));
  EXPECT_EQ(At(PixelOf({-2.5f, 1.5f})), DebugViewRenderer::MarkerColor("music")) << "persistent objects too";
  const Vec2 nothingThere = PixelOf({-2.5f, -1.5f});
  EXPECT_NE(At(nothingThere), DebugViewRenderer::MarkerColor("cup"));
  EXPECT_EQ(At(nothingThere), EmptyAt(nothingThere));
}

TEST_F(DebugViewTest, SkipsObjectsThatAreNotActiveInTheHierarchy) {
  GameObject* off = Make("off", {2.5f, 1.5f});
  off->SetActive(false);
  GameObject* shelf = Make("shelf", {-2.5f, -1.5f});
  Make("book", {1, 0}, shelf);  // world (-1.5, -1.5)
  shelf->SetActive(false);
  renderer.Render(world);

  EXPECT_FALSE(Marked(PixelOf({2.5f, 1.5f})));
  EXPECT_FALSE(Marked(PixelOf({-2.5f, -1.5f})));
  EXPECT_FALSE(Marked(PixelOf({-1.5f, -1.5f}))) << "a child under an inactive parent";
  // Half way between the shelf at x = -2.5 and the book at x = -1.5, where a line between them
  // would pass.
  EXPECT_FALSE(Marked(PixelOf({-2, -1.5f}))) << "nor the line to its parent";

  // The book's own active flag was never changed, so activating the parent is enough to bring it
  // back.
  shelf->SetActive(true);
  renderer.Render(world);
  EXPECT_TRUE(Marked(PixelOf({-1.5f, -1.5f})));
}

TEST_F(DebugViewTest, DrawsALineFromEachObjectToItsParent) {
  GameObject* table = Make("table", {-3.5f, 2.5f});
  GameObject* plate = Make("plate", {4, 0}, table);  // world (0.5, 2.5)
  renderer.Render(world);
  EXPECT_EQ(At(PixelOf({0.5f, 2.5f})), DebugViewRenderer::MarkerColor("plate")) << "at its world position";

  // Half way, far from both dots; a one-pixel line may fall on the row either side of the exact y.
  const Vec2 middle = PixelOf({-1.5f, 2.5f});
  // Reads the canvas at the time of the call, so the same check serves both before and after the
  // plate is switched off.
  auto lineNear = [&] {
    for (float dy : {-1.0f, 0.0f, 1.0f})
      if (Marked({middle.x, middle.y + dy})) return true;
    return false;
  };
  EXPECT_TRUE(lineNear());
  EXPECT_FALSE(Marked({middle.x, middle.y + 12})) << "thin";

  plate->SetActive(false);
  // The second render must wipe the first one's line, not just leave out the new one.
  renderer.Render(world);
  EXPECT_FALSE(lineNear());
}

TEST_F(DebugViewTest, MarkerSizeFollowsTheLossyScaleWithinLimits) {
  // At scale 1 a dot is 0.35 units = 10.5 pixels across; the limits are 6 and 48 pixels.
  struct Case {
    const char* name;
    Vec3 parentScale;
    Vec3 ownScale;
    float offsetPixels;
    bool marked;
  };
  // Half the width decides whether an offset is covered. Scale 3 gives 31.5 pixels, reaching 15.75
  // from the centre, so 12 is inside; scale 1 reaches 5.25, so 8 is outside. Scale 100 would be
  // 1050 pixels but is held at 48, reaching 24: 20 is inside and 30 is not.
  const Case cases[] = {
      {"scale 1, just outside", {1, 1, 1}, {1, 1, 1}, 8, false},
      {"scale 3 reaches further", {1, 1, 1}, {3, 3, 1}, 12, true},
      {"a parent's scale counts", {3, 3, 1}, {1, 1, 1}, 12, true},
      {"the larger axis counts, sign ignored", {1, 1, 1}, {0.5f, -3, 1}, 12, true},
      {"huge is capped at 48 px", {1, 1, 1}, {100, 100, 1}, 30, false},
      {"huge still fills its cap", {1, 1, 1}, {100, 100, 1}, 20, true},
      {"tiny stays visible", {1, 1, 1}, {0.01f, 0.01f, 1}, 0, true},
      {"tiny is small", {1, 1, 1}, {0.01f, 0.01f, 1}, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case drops the previous objects, so a large marker cannot cover the
    // pixel checked for a smaller one.
    world.ReplaceActiveScene(std::make_unique<Scene>("t"));
    GameObject* holder = Make("holder", {2.5f, 1.5f});
    holder->transform()->localScale = c.parentScale;
    GameObject* thing = Make("thing", {0, 0}, holder);
    thing->transform()->localScale = c.ownScale;
    renderer.Render(world);
    const Vec2 centre = PixelOf({2.5f, 1.5f});
    EXPECT_EQ(Marked({centre.x + c.offsetPixels, centre.y}), c.marked);
  }
}

TEST_F(DebugViewTest, FollowsTheViewCentre) {
  Make("cup", {2.5f, 1.5f});
  renderer.viewCenter = {2.5f, 1.5f};
  renderer.Render(world);
  // Read at a fixed pixel, not through PixelOf, which would follow the view and hide a centre that
  // was ignored.
  EXPECT_EQ(renderer.canvas().ReadPixel(200, 150), DebugViewRenderer::MarkerColor("cup"));
}

TEST_F(DebugViewTest, RendersInsideTheFrameLoopWithoutAllocating) {
  GameObject* shelf = Make("shelf", {-2.5f, -1.5f});
  // Many children in one row give the render plenty of markers and parent lines to draw while
  // allocations are counted.
  for (int i = 0; i < 40; ++i) Make("item", {0.1f * i, 0.2f}, shelf);
  world.SetRenderer(&renderer);
  world.Frame(1.0f / 60);
  EXPECT_TRUE(Marked(PixelOf({-2.5f, -1.5f}))) << "drawn by the frame loop";

  // Storage that grows on first use is allocated here, outside the counted section; the five
  // renders after it must need none.
  renderer.Render(world);  // warmed up
  allocation_counter::Begin();
  for (int i = 0; i < 5; ++i) renderer.Render(world);
  EXPECT_EQ(allocation_counter::End(), 0u);
  // The world must let go of the renderer first, as the fixture destroys the renderer before the
  // world.
  world.SetRenderer(nullptr);
}

TEST(DebugViewColours, AreSpreadOverThePaletteAndStandOutFromTheBackground) {
  std::set<std::tuple<int, int, int>> seen;
  for (const char* name : {"cup", "plate", "girl", "boy", "door", "lamp", "cat", "ball", "tree", "car"}) {
    const Rgba8 c = DebugViewRenderer::MarkerColor(name);
    EXPECT_EQ(c.a, 255);
    EXPECT_NE(c, DebugViewRenderer::kBackground);
    seen.insert({c.r, c.g, c.b});
  }
  // Names may share a colour, so ten names need only give four different ones.
  EXPECT_GE(seen.size(), 4u);
}

TEST_F(DebugViewTest, WriteScreenshotSavesTheWorldAsItStands) {
  TempFolder temp;
  Make("cup", {2.5f, 1.5f});
  const std::string path = temp.File("demo/kitchen.png");
  std::string error;
  // The test has not called Render itself, so the cup can be in the picture only if
  // WriteScreenshot draws the world first.
  ASSERT_TRUE(WriteScreenshot(world, renderer, renderer.canvas(), path, &error)) << error;

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // Converted so that the bytes of a pixel lie in the order r, g, b, a, whatever format the loader
  // chose.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  const Vec2 p = PixelOf({2.5f, 1.5f});
  // Rows are stepped by pitch, in bytes, since a row may be padded beyond width * 4.
  const auto* px = static_cast<const uint8_t*>(rgba->pixels) + static_cast<int>(p.y) * rgba->pitch + static_cast<int>(p.x) * 4;
  EXPECT_EQ((Rgba8{px[0], px[1], px[2], px[3]}), DebugViewRenderer::MarkerColor("cup"));
  EXPECT_EQ(rgba->w, 400);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);

  // The parent of this path is the picture just written, a file and not a folder, so the write has
  // to fail and the message must name the path.
  const std::string bad = temp.File("demo/kitchen.png/inside.png");
  EXPECT_FALSE(WriteScreenshot(world, renderer, renderer.canvas(), bad, &error));
  EXPECT_NE(error.find(bad), std::string::npos) << error;
}

}  // namespace
