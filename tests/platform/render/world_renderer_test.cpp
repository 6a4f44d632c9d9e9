/*
 * Builds small scenes, draws them through a WorldRenderer into an offscreen canvas, and checks the
 * result by single pixels, by the list of renderers drawn and by the number of textures made. At
 * takes a world position, while ReadPixel takes a canvas column and row. With the starting camera
 * one unit is 30 pixels, the world origin sits at canvas (200, 150), and canvas rows count
 * downwards while world y goes up. A change to a component, the camera or a pass shows only after
 * another Draw, so tests that alter a scene draw again before they read.
 */
#include "platform/render/world_renderer.h"

#include <gtest/gtest.h>

#include "platform/log/log_capture.h"
#include "platform/render/render_context.h"
#include "platform/render/render_pass.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/render_fixture.h"
#include "support/allocation_counter.h"

#include <SDL.h>

namespace {

using WorldRendererTest = RenderFixture;

TEST_F(WorldRendererTest, ClearsToTheMainCameraBackgroundAndDrawsASpriteWhereItStands) {
  camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
  AddSprite("square", "red.svg", {2, 1, 0});
  Draw();
  EXPECT_TRUE(Near(At({2, 1}), kRed)) << At({2, 1});
  EXPECT_TRUE(Near(At({2.4f, 1.4f}), kRed)) << "a 100-pixel square is one world unit";
  // The square spans x 1.5 to 2.5, so 2.6 is already background; 0.2, 0.4 and 0.6 of 255 give 51,
  // 102 and 153.
  EXPECT_TRUE(Near(At({2.6f, 1}), {51, 102, 153, 255})) << At({2.6f, 1});
  EXPECT_TRUE(Near(At({0, 0}), {51, 102, 153, 255}));
  // The camera's position moves the view.
  camera->transform()->localPosition = {2, 1, -10};
  Draw();
  // The canvas centre showed world (0, 0), plain background, in the first frame. With the camera
  // at (2, 1) the same pixel must show the square.
  EXPECT_TRUE(Near(canvas.ReadPixel(200, 150), kRed));
}

TEST_F(WorldRendererTest, DrawsBySortingLayerThenOrderThenHierarchy) {
  struct Case {
    const char* name;
    const char* firstLayer;  // red, earlier in the hierarchy
    int firstOrder;
    const char* secondLayer;  // blue, later
    int secondOrder;
    Rgba8 front;
  };
  const Case cases[] = {
      {"a later layer covers an earlier one whatever the orders", "Drag_Layer", -5, "Default_Layer", 100, kRed},
      {"the same the other way round", "Default_Layer", 100, "Character_Layer", -5, kBlue},
      {"within a layer the higher order is in front", "Default_Layer", 2, "Default_Layer", 1, kRed},
      {"equal order: later in the hierarchy in front", "Character_Layer", 3, "Character_Layer", 3, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Red spans x -0.5 to 0.5 and blue 0 to 1. The overlap is 0 to 0.5, so the pixel at 0.25 tells
    // which is in front, while -0.25 and 0.75 belong to one square each.
    SpriteRenderer* first = AddSprite("first", "red.svg", {0, 0, 0}, c.firstLayer, c.firstOrder);
    SpriteRenderer* second = AddSprite("second", "blue.svg", {0.5f, 0, 0}, c.secondLayer, c.secondOrder);
    Draw();
    EXPECT_TRUE(Near(At({0.25f, 0}), c.front)) << At({0.25f, 0});
    EXPECT_TRUE(Near(At({-0.25f, 0}), kRed)) << "only the overlap is covered";
    EXPECT_TRUE(Near(At({0.75f, 0}), kBlue));
    const auto& drawn = renderer.drawnLastFrame();
    ASSERT_EQ(drawn.size(), 2u);
    // The list runs back to front, so its last entry is the sprite that ends up on top.
    EXPECT_EQ(drawn[1], c.front == kRed ? static_cast<Renderer2D*>(first) : second);
    // Without a new scene this case's two squares would still be drawn in the next one, and the
    // size check of 2 would fail.
    FreshScene();
  }
}
TEST_F(WorldRendererTest, HierarchyOrderIsDepthFirstAcrossTheOpenAndPersistentScenes) {
  // parent (red) → its child (blue) → a later root (red): each covers the one before.
  SpriteRenderer* parent = AddSprite("parent", "red.svg", {0, 0, 0}, "Default_Layer");
  // The four squares are one unit wide and stand half a unit apart, so each overlaps the next by
  // half a unit. The checks at 0.25, 0.75 and 1.25 read the middles of those overlaps.
  SpriteRenderer* child = AddSprite("child", "blue.svg", {0.5f, 0, 0}, "Default_Layer", 0, parent->gameObject());
  SpriteRenderer* later = AddSprite("later", "red.svg", {1, 0, 0}, "Default_Layer");
  GameObject* persistent = world().persistentScene().CreateGameObject("music");
  persistent->transform()->localPosition = {1.5f, 0, 0};
  auto* last = persistent->AddComponent<SpriteRenderer>();
  AssignSprite(last->sprite, "blue.svg");
  last->sortingLayerName = "Default_Layer";
  Draw();
  EXPECT_TRUE(Near(At({0.25f, 0}), kBlue)) << "a child is drawn after its parent";
  EXPECT_TRUE(Near(At({0.75f, 0}), kRed)) << "the next root after the whole subtree";
  EXPECT_TRUE(Near(At({1.25f, 0}), kBlue)) << "persistent objects come after the open scene";
  const std::vector<Renderer2D*> want{parent, child, later, last};
  EXPECT_EQ(renderer.drawnLastFrame(), want);
}

TEST_F(WorldRendererTest, AnUnknownSortingLayerCountsAsDefaultWithOneWarning) {
  SpriteRenderer* typo = AddSprite("typo", "red.svg", {0, 0, 0}, "Drag_Layr", 1);
  AddSprite("plain", "blue.svg", {0.5f, 0, 0}, "Default", 0);
  // Order -10 is the lowest of the three, so this square can cover the others only through its
  // layer.
  AddSprite("above", "blue.svg", {-0.5f, 0, 0}, "Default_Layer", -10);
  Draw();
  // The second frame meets the same unknown name again; the count below stays at 1 only if the
  // warning is not repeated per frame.
  Draw();
  EXPECT_EQ(typo->sortingLayerIndex(), 0);
  // The misspelt sprite spans -0.5 to 0.5 and meets "plain" at 0.25 and "above" at -0.25, so one
  // pixel tests the order within the fallback layer and the other tests the layer itself.
  EXPECT_TRUE(Near(At({0.25f, 0}), kRed)) << "order 1 beats order 0 within Default";
  EXPECT_TRUE(Near(At({-0.25f, 0}), kBlue)) << "any named later layer beats it";
  int warnings = 0;
  for (const LogLine& line : test.log().Lines())
    if (line.level == LogLevel::Warning && line.text.find("Drag_Layr") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST_F(WorldRendererTest, SkipsDisabledRenderersAndObjectsNotActiveInTheHierarchy) {
  SpriteRenderer* disabled = AddSprite("disabled", "red.svg", {-3, 0, 0});
  disabled->SetEnabled(false);
  SpriteRenderer* inactive = AddSprite("inactive", "red.svg", {0, 0, 0});
  inactive->gameObject()->SetActive(false);
  GameObject* hiddenParent = Make("hidden parent", {3, 0, 0});
  // The child's local position is zero, so it stands at its parent's (3, 0). It stays active
  // itself and is hidden only through its parent.
  AddSprite("child of inactive", "red.svg", {0, 0, 0}, "Default", 0, hiddenParent);
  hiddenParent->SetActive(false);
  SpriteRenderer* shown = AddSprite("shown", "blue.svg", {0, 2, 0});
  Draw();
  EXPECT_EQ(At({-3, 0}), kBlack);
  EXPECT_EQ(At({0, 0}), kBlack);
  EXPECT_EQ(At({3, 0}), kBlack);
  EXPECT_TRUE(Near(At({0, 2}), kBlue));
  // Black pixels alone could also come from a sprite drawn invisibly; the list shows that the
  // hidden renderers were skipped altogether.
  EXPECT_EQ(renderer.drawnLastFrame(), std::vector<Renderer2D*>{shown});

  hiddenParent->SetActive(true);
  disabled->SetEnabled(true);
  Draw();
  EXPECT_TRUE(Near(At({3, 0}), kRed)) << "drawn again once its parent is active";
  EXPECT_TRUE(Near(At({-3, 0}), kRed));
}

TEST_F(WorldRendererTest, TintAndAlphaMultiplyTheArt) {
  SpriteRenderer* tinted = AddSprite("tinted", "red.svg", {-2, 0, 0});
  tinted->color = {0.5f, 1, 1, 1};
  SpriteRenderer* faded = AddSprite("faded", "red.svg", {0, 0, 0});
  faded->color = {1, 1, 1, 0.5f};
  SpriteRenderer* gone = AddSprite("gone", "red.svg", {2, 0, 0});
  gone->SetTweenColor({1, 1, 1, 0});  // what a fade tween writes
  EXPECT_EQ(gone->GetTweenColor(), (Color{1, 1, 1, 0}));
  Draw();
  // Half of 255 is 127.5, so about 128 is expected, and the tolerance of 4 leaves room for
  // rounding. Tint and fade give the same colour by different ways: one halves the red channel,
  // the other blends red half and half with black.
  EXPECT_TRUE(Near(At({-2, 0}), {128, 0, 0, 255}, 4)) << At({-2, 0});
  EXPECT_TRUE(Near(At({0, 0}), {128, 0, 0, 255}, 4)) << "half red over black: " << At({0, 0});
  EXPECT_EQ(At({2, 0}), kBlack);
}

TEST_F(WorldRendererTest, FlipMirrorsAboutThePivot) {
  // halves.svg: 2 × 1 units, red left, blue right. standing.svg: 1 × 2, pivot at the bottom.
  SpriteRenderer* halves = AddSprite("halves", "halves.svg", {0, 2, 0});
  SpriteRenderer* standing = AddSprite("standing", "standing.svg", {3, 0, 0});
  Draw();
  EXPECT_TRUE(Near(At({-0.5f, 2}), kRed));
  EXPECT_TRUE(Near(At({0.5f, 2}), kBlue));
  EXPECT_TRUE(Near(At({3, 1}), kRed)) << "stands on its pivot";
  EXPECT_EQ(At({3, -1}), kBlack);

  // The halves extend one unit to each side of their position, so flipping swaps the colours in
  // place. The standing sprite covers y 0 to 2 above its pivot, so flipping moves it to y -2 to 0.
  halves->flipX = true;
  standing->flipY = true;
  Draw();
  EXPECT_TRUE(Near(At({-0.5f, 2}), kBlue)) << At({-0.5f, 2});
  EXPECT_TRUE(Near(At({0.5f, 2}), kRed));
  EXPECT_TRUE(Near(At({3, -1}), kRed)) << "hangs from its pivot";
  EXPECT_EQ(At({3, 1}), kBlack);
}

TEST_F(WorldRendererTest, RotationAndScaleOfTheTransformApply) {
  GameObject* parent = Make("parent", {0, 0, 0});
  parent->transform()->localScale = {2, 2, 1};
  SpriteRenderer* standing = AddSprite("standing", "standing.svg", {0, 0, 0}, "Default", 0, parent);
  standing->transform()->localRotation = -90;  // now lies along +x, 4 units long, 2 wide
  Draw();
  // The sprite should cover x 0 to 4 and y -1 to 1. The first two points lie just inside opposite
  // corners; the other three lie just past the far end, the long side and the pivot.
  EXPECT_TRUE(Near(At({3.5f, 0.9f}), kRed));
  EXPECT_TRUE(Near(At({0.2f, -0.9f}), kRed));
  EXPECT_EQ(At({4.2f, 0}), kBlack);
  EXPECT_EQ(At({0, 1.2f}), kBlack);
  EXPECT_EQ(At({-0.2f, 0}), kBlack);
}

// A 2 × 2 mask at the origin (red.svg scaled 2) over 4 × 4 blue squares.
TEST_F(WorldRendererTest, MasksCutSpritesByTheirInteraction) {
  GameObject* maskObject = Make("mask", {0, 0, 0});
  maskObject->transform()->localScale = {2, 2, 1};
  auto* mask = maskObject->AddComponent<SpriteMask>();
  AssignSprite(mask->sprite, "red.svg");

  struct Case {
    SpriteMaskInteraction interaction;
    bool showsInside, showsOutside;
  };
  const Case cases[] = {{SpriteMaskInteraction::None, true, true},
                        {SpriteMaskInteraction::VisibleInsideMask, true, false},
                        {SpriteMaskInteraction::VisibleOutsideMask, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumTraits<SpriteMaskInteraction>::Info().NameOf(static_cast<int>(c.interaction))->data());
    SpriteRenderer* square = AddSprite("square", "blue.svg", {0, 0, 0});
    square->transform()->localScale = {4, 4, 1};
    square->maskInteraction = c.interaction;
    Draw();
    // The mask covers -1 to 1 and the square -2 to 2 on both axes, so these points lie within the
    // mask and the next three lie between its edge and the square's.
    for (Vec2 p : {Vec2{0, 0}, Vec2{0.9f, 0.9f}, Vec2{-0.9f, -0.9f}})
      EXPECT_EQ(Near(At(p), kBlue), c.showsInside) << "inside at " << p.x << ", " << p.y << ": " << At(p);
    for (Vec2 p : {Vec2{1.2f, 0}, Vec2{-1.5f, 1.5f}, Vec2{0, -1.9f}})
      EXPECT_EQ(Near(At(p), kBlue), c.showsOutside) << "outside at " << p.x << ", " << p.y << ": " << At(p);
    for (Vec2 p : {Vec2{0, 0}, Vec2{1.2f, 0}}) {
      if (!Near(At(p), kBlue)) {
        EXPECT_EQ(At(p), kBlack) << "a masked pixel shows the background";
      }
    }
    // Every row of the square keeps its full width where it shows: pieces cut by the mask meet
    // the square's own edges exactly.
    for (float y : {1.9f, 0.0f, -1.9f}) {
      // x 1.95 is canvas 258.5, cut to 258; one more gives column 259, the last one before the
      // square's edge at 260. That column is outside the mask on all three rows, the middle one
      // included, so the expected result is showsOutside.
      const Vec2 edge = CanvasOf({1.95f, y});
      EXPECT_EQ(Near(canvas.ReadPixel(static_cast<int>(edge.x) + 1, static_cast<int>(edge.y)), kBlue),
                c.showsOutside)
          << "right edge at y " << y;
    }
    // The mask has to stay for the next case, so only the square is switched off instead of
    // starting a new scene. Inactive squares from earlier cases are not drawn.
    square->gameObject()->SetActive(false);
  }
}

TEST_F(WorldRendererTest, MaskEdgesFollowTheMaskRectangleAndRotatedMasksUseTheirBox) {
  GameObject* maskObject = Make("mask", {1, 0, 0});
  maskObject->transform()->localRotation = 45;  // box of a rotated unit square: ±0.707
  auto* mask = maskObject->AddComponent<SpriteMask>();
  AssignSprite(mask->sprite, "red.svg");
  GameObject* second = Make("second mask", {-1.5f, 0, 0});
  AssignSprite(second->AddComponent<SpriteMask>()->sprite, "red.svg");
  SpriteRenderer* inside = AddSprite("inside", "halves.svg", {0, 0, 0});
  // The stretched art is red from x -3 to 0 and blue from 0 to 3, so the colour also tells which
  // of the two masks let a pixel through.
  inside->transform()->localScale = {3, 2, 1};  // 6 × 2 over both masks
  inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  Draw();
  EXPECT_TRUE(Near(At({1.65f, 0}), kBlue)) << "inside the rotated mask's box, beyond the square itself";
  EXPECT_EQ(At({1.75f, 0}), kBlack);
  // The second mask spans x -2 to -1 and the first one's box starts at about 0.293, so -1.95 shows
  // while -2.05 and -0.5 do not.
  EXPECT_TRUE(Near(At({-1.95f, 0}), kRed)) << "the union of the masks";
  EXPECT_EQ(At({-2.05f, 0}), kBlack);
  EXPECT_EQ(At({-0.5f, 0}), kBlack) << "between the masks";
  // The mask's edge lands on the pixel boundary nearest to the box edge: x = 1.707 is canvas 251.2.
  EXPECT_TRUE(Near(canvas.ReadPixel(250, 150), kBlue));
  // The edge at 251.2 goes to boundary 251, which makes column 250 the last one shown and 251 the
  // first one hidden.
  EXPECT_EQ(canvas.ReadPixel(251, 150), kBlack);

  // Only the first mask is switched off. The second must keep working, which shows that the union
  // is built again for each frame.
  mask->SetEnabled(false);
  Draw();
  EXPECT_EQ(At({1, 0}), kBlack) << "a disabled mask lets nothing through";
  EXPECT_TRUE(Near(At({-1.5f, 0}), kRed));
}

TEST_F(WorldRendererTest, VisibleInsideWithoutAnyMaskShowsNothingAndOutsideShowsAll) {
  SpriteRenderer* inside = AddSprite("inside", "red.svg", {-1, 0, 0});
  // With no mask in the scene the masked area is empty: no point lies inside it and every point
  // lies outside.
  inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  SpriteRenderer* outside = AddSprite("outside", "red.svg", {1, 0, 0});
  outside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  Draw();
  EXPECT_EQ(At({-1, 0}), kBlack);
  EXPECT_TRUE(Near(At({1, 0}), kRed));
}

// Counts the pixels of one colour along canvas row `y` from column `x` in steps of `dx`.
int RunLength(const OffscreenCanvas& canvas, int x, int y, int dx, Rgba8 colour) {
  int n = 0;
  // The column is tested before the pixel is read, so a run that reaches the side of the canvas
  // ends there. If the first pixel already differs, the result is 0.
  while (x >= 0 && x < canvas.width() && Near(canvas.ReadPixel(x, y), colour, 8)) {
    ++n;
    x += dx;
  }
  return n;
}

TEST_F(WorldRendererTest, SlicedSpritesKeepTheirCornersAtAnyDrawnSize) {
  // frame.svg: 100 px with 20 px borders, so 6-pixel corners at 30 pixels per unit.
  for (Vec2 drawn : {Vec2{2, 1}, Vec2{4, 3}}) {
    SCOPED_TRACE(drawn.x);
    // Both sizes are drawn at the origin, so the first frame must be gone before the second one is
    // measured.
    FreshScene();
    SpriteRenderer* frame = AddSprite("frame", "frame.svg", {0, 0, 0});
    frame->drawMode = SpriteDrawMode::Sliced;
    frame->size = drawn;
    Draw();
    const Vec2 bottomLeft = CanvasOf({-drawn.x / 2, -drawn.y / 2});  // canvas: left, bottom edge
    const Vec2 topRight = CanvasOf({drawn.x / 2, drawn.y / 2});
    // An edge coordinate is a boundary between pixels, hence the -1 on the bottom and right. For a
    // size of 2 by 1 the boundaries are x 170 and 230 and y 135 and 165, so the outermost pixels
    // are columns 170 and 229 and rows 135 and 164.
    const int left = static_cast<int>(bottomLeft.x), bottom = static_cast<int>(bottomLeft.y) - 1;
    const int right = static_cast<int>(topRight.x) - 1, top = static_cast<int>(topRight.y);
    EXPECT_EQ(RunLength(canvas, left, bottom - 2, 1, kMagenta), 6) << "bottom-left corner width";
    EXPECT_EQ(RunLength(canvas, right, top + 2, -1, kMagenta), 6) << "top-right corner width";
    // Rows count downwards, so going up from the bottom edge subtracts. Rows 0 to 5 above it are
    // corner, and row 6 must already be the stretched side.
    for (int y = 0; y < 6; ++y) EXPECT_TRUE(Near(canvas.ReadPixel(left + 2, bottom - y), kMagenta, 8)) << y;
    EXPECT_TRUE(Near(canvas.ReadPixel(left + 2, bottom - 6), kYellow, 8)) << "the left edge above the corner";
    EXPECT_TRUE(Near(canvas.ReadPixel(left + 6, bottom - 2), kYellow, 8)) << "the bottom edge beside it";
    // The bottom edge is what two 6-pixel corners leave: 60 - 12 = 48 pixels at width 2, and 120 -
    // 12 = 108 at width 4.
    EXPECT_EQ(RunLength(canvas, left + 6, bottom - 2, 1, kYellow), static_cast<int>(drawn.x * 30) - 12)
        << "the edge stretches to the rest of the width";
    EXPECT_TRUE(Near(At({0, 0}), kGreen, 8)) << "the centre stretches";
    EXPECT_EQ(At({drawn.x / 2 + 0.1f, 0}), kBlack);
  }
}

TEST_F(WorldRendererTest, SlicedBordersShrinkTogetherWhenTheSizeIsSmallerThanBoth) {
  SpriteRenderer* frame = AddSprite("frame", "frame.svg", {0, 0, 0});
  frame->drawMode = SpriteDrawMode::Sliced;
  frame->size = {0.2f, 1};  // both borders are 0.2: each gets 0.1 (3 pixels)
  Draw();
  const Vec2 bottomLeft = CanvasOf({-0.1f, -0.5f});
  // The width of 0.2 is 6 pixels and goes wholly to two corners of 3 pixels each. They meet with
  // no stretched edge between them, so the corner colour runs across the full width.
  EXPECT_EQ(RunLength(canvas, static_cast<int>(bottomLeft.x), static_cast<int>(bottomLeft.y) - 2, 1, kMagenta), 6);
  frame->size = {0.8f, 0};  // no height: nothing to draw
  Draw();
  EXPECT_EQ(At({0, 0}), kBlack);
  // The list holds the renderers the frame went through, not those that left pixels, so a sprite
  // of zero height still counts.
  EXPECT_TRUE(renderer.drawnLastFrame().size() == 1u) << "still visited, draws nothing";
}

TEST_F(WorldRendererTest, DrawsPngArtWithItsOwnPixelsPerUnit) {
  // swatch.png: 4 × 2 pixels at 4 per unit, red left half, blue right half: 1 × 0.5 units.
  AddSprite("swatch", "swatch.png", {0, 0, 0});
  Draw();
  EXPECT_TRUE(Near(At({-0.3f, 0}), kRed)) << At({-0.3f, 0});
  EXPECT_TRUE(Near(At({0.3f, 0.2f}), kBlue)) << At({0.3f, 0.2f});
  // The art reaches 0.25 up and 0.5 sideways from its centre, so 0.3 above and 0.55 to the right
  // are just past it. At the camera's 30 pixels per unit the whole picture would be far smaller.
  EXPECT_EQ(At({0, 0.3f}), kBlack);
  EXPECT_EQ(At({0.55f, 0}), kBlack);
}

TEST_F(WorldRendererTest, AMissingSpriteDrawsNothingAndTheLoadErrorNamesTheFile) {
  std::string error;
  EXPECT_EQ(world().assets().Load(AssetKind::Sprite, "rooms/missing_cup.svg", &error), nullptr);
  EXPECT_NE(error.find("rooms/missing_cup.svg"), std::string::npos) << error;

  GameObject* go = Make("empty", {0, 0, 0});
  auto* empty = go->AddComponent<SpriteRenderer>();
  // Slicing needs the sprite's borders, so this mode also tests that path with no sprite assigned.
  empty->drawMode = SpriteDrawMode::Sliced;
  Draw();
  EXPECT_EQ(At({0, 0}), kBlack);
  EXPECT_EQ(empty->bounds(), (Bounds2D{{0, 0}, {0, 0}})) << "an empty box at the position";

  // A scene naming a missing file does not open, and says which file.
  const bool opened = test.LoadSceneJson(R"({ "objects": [ { "name": "cup", "components": [
      { "type": "SpriteRenderer", "sprite": "rooms/missing_cup.svg" } ] } ] })",
                                         "missing art");
  // The failure arrives twice: as the false result, and as text in loadErrors that names the file.
  EXPECT_FALSE(opened);
  EXPECT_NE(test.loadErrors().find("missing_cup.svg"), std::string::npos) << test.loadErrors();
}

TEST_F(WorldRendererTest, ASceneFileConfiguresSpriteRenderersCamerasAndMasks) {
  const bool opened = test.LoadSceneJson(R"({ "objects": [
      { "name": "Main Camera", "tag": "MainCamera", "position": [1, 0, -10],
        "components": [ { "type": "Camera", "orthographicSize": 2.5, "backgroundColor": [0, 0, 0, 1] } ] },
      { "name": "window", "position": [1, 0, 0],
        "components": [ { "type": "SpriteMask", "sprite": "red.svg" } ] },
      { "name": "cup", "position": [1, 0, 0], "scale": [2, 2, 1],
        "components": [ { "type": "SpriteRenderer", "sprite": "frame.svg", "sortingLayerName": "Drag_Layer",
                          "sortingOrder": 7, "color": [1, 1, 1, 1], "flipX": true, "drawMode": "Sliced",
                          "size": [1.5, 1.5], "maskInteraction": "VisibleOutsideMask" } ] } ] })",
                                         "configured");
  // Later lines read the loaded objects, so the test stops here if the scene did not open and
  // prints the loader's errors.
  ASSERT_TRUE(opened) << test.loadErrors();
  GameObject* cup = test.Find("cup");
  ASSERT_TRUE(cup);
  auto* sprite = cup->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->sortingLayerName, "Drag_Layer");
  EXPECT_EQ(sprite->sortingLayerIndex(), 3);
  EXPECT_EQ(sprite->sortingOrder, 7);
  EXPECT_TRUE(sprite->flipX);
  EXPECT_EQ(sprite->drawMode, SpriteDrawMode::Sliced);
  EXPECT_EQ(sprite->size, (Vec2{1.5f, 1.5f}));
  EXPECT_EQ(sprite->maskInteraction, SpriteMaskInteraction::VisibleOutsideMask);
  // The size of 1.5 is doubled by the scale to 3, which reaches 1.5 to each side of (1, 0): x -0.5
  // to 2.5 and y -1.5 to 1.5.
  EXPECT_EQ(sprite->bounds(), (Bounds2D{{-0.5f, -1.5f}, {2.5f, 1.5f}}));
  ASSERT_TRUE(Camera::main());
  EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 2.5f);

  // 60 pixels per unit, centred on x 1: the frame covers canvas 110..290 × 60..240, its borders
  // 0.2 units at scale 2 (24 pixels), the mask 170..230 × 120..180.
  Draw();
  EXPECT_EQ(canvas.ReadPixel(200, 150), kBlack) << "the mask cuts the middle";
  // With 24-pixel borders the centre runs from column 134 to 266. Column 250 is in it and past the
  // mask's edge at 230, 280 is in the right border, and 264 is just short of that border. Row 230
  // lies in the bottom border, which starts at 216.
  EXPECT_TRUE(Near(canvas.ReadPixel(250, 150), kGreen, 8)) << "the frame's centre outside the mask";
  EXPECT_TRUE(Near(canvas.ReadPixel(280, 150), kYellow, 8)) << "its right edge";
  EXPECT_TRUE(Near(canvas.ReadPixel(280, 230), kMagenta, 8)) << "a corner";
  EXPECT_TRUE(Near(canvas.ReadPixel(264, 230), kYellow, 8)) << "beside the corner";
}

// Pixels along a canvas row whose colour is neither the background nor the fill: the blur of an edge.
int SoftPixels(const OffscreenCanvas& canvas, int y, int fromX, int toX, Rgba8 fill) {
  int n = 0;
  for (int x = fromX; x <= toX; ++x) {
    const Rgba8 p = canvas.ReadPixel(x, y);
    // A pixel within 12 of either colour counts as solid, so only a real mixture of the two is
    // counted. Both ends of the range are included.
    if (!Near(p, fill, 12) && !Near(p, kBlack, 12)) ++n;
  }
  return n;
}

TEST(WorldRendererCrispness, SvgArtIsRasterisedForTheScreenSoEdgesStaySharp) {
  // disc.svg: a 2-unit disc. Its left edge on the row through its centre, at three densities.
  struct Case {
    const char* name;
    int width, height;
    float orthographicSize;
  };
  // Pixels per unit are the height divided by twice the orthographic size: 72, 144 and 360 for
  // these cases. Resolution and zoom both raise the density, so both must lead to sharper art.
  const Case cases[] = {{"1280 x 720", 1280, 720, 5}, {"2560 x 1440", 2560, 1440, 5}, {"zoomed in 5x", 1280, 720, 1}};
  const Rgba8 fill{0x20, 0x20, 0x80, 255};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own canvas size, so the world, canvas and renderer are made here instead
    // of taken from the fixture.
    TestWorld test(SpriteWorldOptions());
    // The loader must be in place before the disc is loaded, because a store without a decoder
    // hands out only a placeholder sprite.
    InstallSpriteLoader(test.world().assets());
    test.SetScene(std::make_unique<Scene>("crisp"));
    GameObject* cameraObject = test.world().activeScene().CreateGameObject("Main Camera");
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = c.orthographicSize;
    camera->backgroundColor = {0, 0, 0, 1};
    auto* disc = test.world().activeScene().CreateGameObject("disc")->AddComponent<SpriteRenderer>();
    std::string error;
    disc->sprite.Assign("disc.svg", test.world().assets().Load(AssetKind::Sprite, "disc.svg", &error));
    ASSERT_FALSE(disc->sprite.IsEmpty()) << error;
    OffscreenCanvas canvas(c.width, c.height);
    WorldRenderer renderer(canvas);
    renderer.Render(test.world());

    const float ppu = c.height / (2 * c.orthographicSize);
    // The disc's radius is one unit, so its left edge lies ppu pixels from the centre: column 568,
    // 1136 or 280 in the three cases.
    const int edge = static_cast<int>(c.width / 2 - ppu);  // the disc's left edge
    const int y = c.height / 2;
    EXPECT_TRUE(Near(canvas.ReadPixel(edge + 4, y), fill, 12)) << canvas.ReadPixel(edge + 4, y);
    EXPECT_EQ(canvas.ReadPixel(edge - 4, y), kBlack);
    // The window is 17 pixels wide around the edge. Art rasterised at a lower density and
    // stretched would spread its blur over more than 2 of them.
    EXPECT_LE(SoftPixels(canvas, y, edge - 8, edge + 8, fill), 2);
    // Diagonally, at 45 degrees, the edge crosses pixels at an angle: still at most ~2 soft pixels.
    const int y45 = static_cast<int>(c.height / 2 - ppu * 0.7071f);
    // 0.7071 is the sine and cosine of 45 degrees, so this is the point on the disc's upper left
    // rim. At 72 pixels per unit it is column 589, row 309.
    const int x45 = static_cast<int>(c.width / 2 - ppu * 0.7071f);
    EXPECT_LE(SoftPixels(canvas, y45, x45 - 8, x45 + 8, fill), 2);
  }
}

TEST_F(WorldRendererTest, ResizingReRasterisesOnceAndSteadyFramesCreateNoTextures) {
  AddSprite("disc", "disc.svg", {0, 0, 0});
  AddSprite("swatch", "swatch.png", {3, 0, 0});
  Draw();
  EXPECT_EQ(renderer.textures().creations(), 2u);
  Draw();
  Draw();
  EXPECT_EQ(renderer.textures().creations(), 2u) << "nothing is rasterised per frame";
  // The disc is 2 units wide, so 30 pixels per unit gives 60. The density matches the frames just
  // drawn, so this call is served from the cache and does not add to the count checked below.
  const CachedTexture small = renderer.textures().Get(*test.Find("disc")->GetComponent<SpriteRenderer>()->sprite.get(), 30);
  EXPECT_EQ(small.widthPixels, 60);

  canvas.Resize(800, 600);
  test.device().SetScreenSize(800, 600);
  Draw();
  EXPECT_EQ(renderer.width(), 800) << "the renderer follows its canvas";
  // SDL textures belong to the renderer that made them, so a new renderer needs both again, the
  // PNG included: 2 + 2 = 4.
  EXPECT_EQ(renderer.textures().creations(), 4u) << "a new renderer: both made again";
  EXPECT_TRUE(Near(At({0, 0}), {0x20, 0x20, 0x80, 255}, 12));
  EXPECT_TRUE(Near(At({2.7f, 0}), kRed));
  const CachedTexture large = renderer.textures().Get(*test.Find("disc")->GetComponent<SpriteRenderer>()->sprite.get(), 60);
  EXPECT_EQ(large.widthPixels, 120) << "SVG at the new density";

  // The same renderer at a new density (a window resize keeps its renderer): only SVG again.
  camera->orthographicSize = 2.5f;
  Draw();
  // The density is now 600 / 5 = 120 pixels per unit. The disc is made again for it, while the PNG
  // keeps its own pixels and its texture, so the count rises by one only.
  EXPECT_EQ(renderer.textures().creations(), 5u);
  Draw();
  EXPECT_EQ(renderer.textures().creations(), 5u);
}

TEST_F(WorldRendererTest, ASceneIsRasterisedWhenItOpensHiddenObjectsIncluded) {
  AddSprite("shown", "red.svg", {0, 0, 0});
  SpriteRenderer* popup = AddSprite("pop-up", "frame.svg", {2, 0, 0});
  popup->gameObject()->SetActive(false);
  SpriteRenderer* off = AddSprite("switched off", "disc.svg", {-2, 0, 0});
  off->SetEnabled(false);
  // All three objects exist before the first frame, and the count after it must include the
  // inactive and the disabled one. Making their textures on first showing would put that work in
  // the middle of play.
  Draw();
  EXPECT_EQ(renderer.textures().creations(), 3u);
  popup->gameObject()->SetActive(true);
  off->SetEnabled(true);
  Draw();
  EXPECT_EQ(renderer.textures().creations(), 3u) << "showing them later rasterises nothing";
  EXPECT_TRUE(Near(At({2, 0}), kGreen, 8));

  FreshScene();  // another scene opens: its sprites are made up front (the cache keeps the old ones)
  SpriteRenderer* later = AddSprite("later", "halves.svg", {0, 0, 0});
  later->gameObject()->SetActive(false);
  Draw();
  // Only halves.svg is new: 3 + 1 = 4, although its object is hidden too.
  EXPECT_EQ(renderer.textures().creations(), 4u);
}

// A pass that records the order it ran in and draws a rectangle of its colour.
class MarkPass : public RenderPass {
 public:
  MarkPass(int key, Rgba8 colour, std::vector<int>& log) : m_key(key), m_colour(colour), m_log(log) {}
  void Draw(RenderContext& context, World&) override {
    m_log.push_back(m_key);
    SDL_SetRenderDrawColor(context.renderer, m_colour.r, m_colour.g, m_colour.b, 255);
    // The rectangle is centred on canvas (200, 150) and reaches a third of a unit each way. A red
    // square at the origin therefore still shows around it, at (0.4, 0.4) for example.
    const SDL_Rect r{190, 140, 20, 20};
    SDL_RenderFillRect(context.renderer, &r);
  }
  int sortKey() const override { return m_key; }
  // Public so that a test can change the key between frames.
  int m_key;

 private:
  Rgba8 m_colour;
  std::vector<int>& m_log;
};

TEST_F(WorldRendererTest, PassesRunAfterTheWorldInTheirKeyOrder) {
  // The high layer and order show that passes stand outside sprite sorting: they still cover this
  // square.
  AddSprite("square", "red.svg", {0, 0, 0}, "Drag_Layer", 1000);
  std::vector<int> log;
  MarkPass late(5, kGreen, log), early(-1, kBlue, log), again(5, kYellow, log);
  renderer.AddPass(&late);
  renderer.AddPass(&early);
  renderer.AddPass(&again);
  renderer.AddPass(&late);  // once only
  Draw();
  // Passes with equal keys keep the order in which they were added, so the yellow one runs after
  // the green one and ends on top. Adding the same pass twice leaves one entry.
  EXPECT_EQ(log, (std::vector<int>{-1, 5, 5}));
  EXPECT_TRUE(Near(canvas.ReadPixel(200, 150), kYellow)) << "the last pass is on top of the world";
  EXPECT_TRUE(Near(At({0.4f, 0.4f}), kRed));

  late.m_key = 9;  // keys may change between frames
  renderer.RemovePass(&early);
  log.clear();
  Draw();
  // The green pass now has key 9 and runs after the yellow one with 5, so the order is worked out
  // anew for the frame and not fixed when a pass is added.
  EXPECT_EQ(log, (std::vector<int>{5, 9}));
  EXPECT_TRUE(Near(canvas.ReadPixel(200, 150), kGreen));
  // The renderer keeps plain pointers to passes that live in this test, so they are taken out
  // before they go out of scope.
  renderer.RemovePass(&late);
  renderer.RemovePass(&again);
}

TEST_F(WorldRendererTest, AFrameOfABusyRoomAllocatesNothing) {
  GameObject* maskObject = Make("mask", {0, 0, 0});
  AssignSprite(maskObject->AddComponent<SpriteMask>()->sprite, "red.svg");
  // The props vary in layer, art, draw mode, rotation, flip and mask interaction. Orders fall from
  // 40 to 1 as the hierarchy goes on, so the sort has real work to do within each layer.
  for (int i = 0; i < 40; ++i) {
    SpriteRenderer* r = AddSprite("prop " + std::to_string(i), i % 3 ? "red.svg" : "frame.svg",
                                  {-4.0f + 0.2f * i, (i % 5) - 2.0f, 0}, i % 2 ? "Default_Layer" : "Drag_Layer",
                                  40 - i);
    r->drawMode = i % 3 ? SpriteDrawMode::Simple : SpriteDrawMode::Sliced;
    r->size = {1.5f, 0.7f};
    r->transform()->localRotation = 7.0f * i;
    r->maskInteraction = static_cast<SpriteMaskInteraction>(i % 3);
    r->flipX = i % 4 == 0;
  }
  std::vector<int> log;
  MarkPass pass(0, kGreen, log);
  // The pass appends to the log whenever it draws. Without room set aside, the vector's own growth
  // would be counted as an allocation of the frame.
  log.reserve(16);
  renderer.AddPass(&pass);
  // Direct Draw calls do not need this; it lets StepFrames draw through this renderer, so whole
  // frames can be measured too.
  world().SetRenderer(&renderer);
  test.StepFrames(2);  // warm: textures made, buffers grown
  {
    CountAllocations c;
    Draw();
    Draw();
    EXPECT_EQ(c.count(), 0u) << "drawing";
  }
  {
    CountAllocations c;
    test.StepFrames(3);
    EXPECT_EQ(c.count(), 0u) << "whole frames that draw";
  }
  // The world is detached from the renderer before the local pass is removed, so no later frame
  // can draw through either.
  world().SetRenderer(nullptr);
  renderer.RemovePass(&pass);
}

}  // namespace

// A camera limited to x -3..3 (a room narrower than a very wide screen) shows nothing beyond: bars
// of its pillar-box colour cover the sprites past the limit, and what lies inside draws as ever.
TEST_F(WorldRendererTest, PastTheCamerasShownLimitOnlyTheBarsShow) {
  camera->pillarBoxColor = {0, 1, 0, 1};
  AddSprite("beyond the left", "red.svg", {-5, 0, 0});
  AddSprite("inside", "red.svg", {2, 0, 0});
  // This square spans x 2.5 to 3.5, so the limit at 3 cuts it in the middle.
  AddSprite("astride the right edge", "blue.svg", {3, 1, 0});
  Draw();
  EXPECT_TRUE(Near(At({-5, 0}), kRed)) << "no limit, no bars";

  camera->LimitShownX(-3, 3);
  Draw();
  EXPECT_TRUE(Near(At({-5, 0}), kGreen)) << At({-5, 0});
  // The points at 2.9 and 3.1 from the centre lie 3 pixels to either side of the limit, so the bar
  // has to start there closely.
  EXPECT_TRUE(Near(At({-3.1f, -2}), kGreen));
  EXPECT_TRUE(Near(At({-2.9f, -2}), kBlack)) << "inside the limit the background shows";
  EXPECT_TRUE(Near(At({2, 0}), kRed));
  EXPECT_TRUE(Near(At({2.9f, 1}), kBlue)) << "the part of a sprite inside the limit";
  EXPECT_TRUE(Near(At({3.1f, 1}), kGreen)) << "and not the part beyond";
  // The view reaches about 6.67 units sideways and 5 up, so this point checks that the bar extends
  // into the corner.
  EXPECT_TRUE(Near(At({6.5f, 4.5f}), kGreen));

  camera->ClearShownLimit();
  Draw();
  EXPECT_TRUE(Near(At({3.1f, 1}), kBlue));
}
