/*
 * Renders UI images in a small world and reads single pixels back to check fill, slicing, aspect,
 * tint, native size, fading and texture reuse. Many tests start from CentredImage, whose known
 * rectangle lets the probe points be worked out by hand, and take their pictures from TestSprite.
 * A changed property shows in the pixels only after another Frame(), so tests alternate between
 * setting, running a frame and probing. Screen y grows upwards, so y 85 is the rectangle's bottom
 * edge and y 185 its top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/sprite_loader.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace ui_test;

namespace {

// A file that fails to load is reported with the loader's message, but the test carries on with
// the null sprite, so later pixel checks may fail as well.
std::shared_ptr<Sprite> TestSprite(const std::string& name) {
  std::string error;
  auto sprite = LoadSpriteFile(std::string(PLAYHOUSE_TEST_DATA) + "/ui/" + name, "ui/" + name, &error);
  EXPECT_TRUE(sprite) << error;
  return sprite;
}

// A 200 × 100 image spanning x 140..340, y 85..185.
Image* CentredImage(UiWorld& ui, Color color) {
  // The element is anchored at the middle of the canvas with no offset, so its centre falls on
  // (240, 135), the point many probes use.
  GameObject* canvas = ui.MakeCanvas("Canvas");
  return ui.AddImage(ui.MakeElement("Image", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100}), color);
}

TEST(ImageTest, FillAmountDrawsOnlyTheFilledPart) {
  // The linear probes sit 5 pixels either side of the expected edge. Half of 200 from the left
  // ends at x 240, so 235 is filled and 245 is not; a quarter of 100 from the top ends at y 160,
  // so 165 is filled and 155 is not. The radial probes take one point in each quadrant around the
  // centre.
  struct Probe { int x, y; bool filled; };
  struct Case {
    const char* name;
    ImageFillMethod method;
    // What the number means depends on the method: 0 is left for horizontal but bottom for
    // vertical and radial, 1 is right or top for the linear ones, and radial uses 2 for top and 3
    // for left.
    int origin;
    bool clockwise;
    float amount;
    Probe probes[4];
  };
  const Case cases[] = {
      {"horizontal from the left", ImageFillMethod::Horizontal, 0, true, 0.5f,
       {{145, 135, true}, {235, 135, true}, {245, 135, false}, {335, 135, false}}},
      {"horizontal from the right", ImageFillMethod::Horizontal, 1, true, 0.5f,
       {{145, 135, false}, {235, 135, false}, {245, 135, true}, {335, 135, true}}},
      {"vertical from the bottom", ImageFillMethod::Vertical, 0, true, 0.25f,
       {{240, 90, true}, {240, 105, true}, {240, 115, false}, {240, 180, false}}},
      {"vertical from the top", ImageFillMethod::Vertical, 1, true, 0.25f,
       {{240, 90, false}, {240, 155, false}, {240, 165, true}, {240, 180, true}}},
      {"radial quarter from the top, clockwise", ImageFillMethod::Radial360, 2, true, 0.25f,
       {{290, 160, true}, {190, 160, false}, {290, 110, false}, {190, 110, false}}},
      {"radial half from the bottom, anticlockwise", ImageFillMethod::Radial360, 0, false, 0.5f,
       {{290, 160, true}, {290, 110, true}, {190, 160, false}, {190, 110, false}}},
      {"radial three quarters from the left, clockwise", ImageFillMethod::Radial360, 3, true, 0.75f,
       {{190, 160, true}, {290, 160, true}, {290, 110, true}, {190, 110, false}}},
      {"nothing at 0", ImageFillMethod::Horizontal, 0, true, 0,
       {{145, 135, false}, {240, 135, false}, {335, 135, false}, {240, 180, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    Image* image = CentredImage(ui, kRed);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    // The world and image are new for each case, so no fill setting carries over from the case
    // before.
    ui.Frame();
    for (const Probe& p : c.probes)
      EXPECT_EQ(Near(ui.PixelAt(p.x, p.y), kRed), p.filled) << "at " << p.x << ", " << p.y;
  }
}

TEST(ImageTest, ASpriteIsStretchedOverTheRectangleAndCutByTheFill) {
  UiWorld ui;
  // A white image colour leaves the sprite's own red and blue unchanged, so the pixels can be
  // compared with the plain colours.
  Image* image = CentredImage(ui, {1, 1, 1, 1});
  image->sprite.Assign("ui/two_halves.svg", TestSprite("two_halves.svg"));
  ui.Frame();
  EXPECT_TRUE(Near(ui.PixelAt(150, 135), kRed));
  EXPECT_TRUE(Near(ui.PixelAt(330, 135), kBlue));
  // The rectangle ends at x 340, so 350 must show no part of the picture.
  EXPECT_FALSE(Near(ui.PixelAt(350, 135), kBlue));

  image->fillAmount = 0.5f;  // the left half of the picture, on the left half of the rectangle
  ui.Frame();
  // At x 230 the picture must still be red: if the fill squeezed the whole picture into the left
  // half instead of cutting it, this point would be blue.
  EXPECT_TRUE(Near(ui.PixelAt(230, 135), kRed));
  EXPECT_FALSE(Near(ui.PixelAt(250, 135), kBlue));
  EXPECT_FALSE(Near(ui.PixelAt(330, 135), kBlue));

  image->fillAmount = 1;
  image->color = {1, 1, 1, 0.5f};  // the colour tints and fades the picture
  ui.Frame();
  const Rgba8 p = ui.PixelAt(150, 135);
  // Half red, half the background behind it.
  const Color back = Camera::kDefaultBackgroundColor;
  // At alpha 0.5 each channel is the mean of picture and background. The picture is pure red, so
  // it adds 1 to the red sum and nothing to green; over black, red would come to 127. The
  // tolerance of 3 absorbs rounding.
  EXPECT_NEAR(p.r, int((1 + back.r) * 0.5f * 255), 3);
  EXPECT_NEAR(p.g, int(back.g * 0.5f * 255), 3);
}

TEST(ImageTest, SlicedKeepsTheBordersAndPreserveAspectKeepsTheShape) {
  UiWorld ui;
  Image* image = CentredImage(ui, {1, 1, 1, 1});
  image->sprite.Assign("ui/frame.svg", TestSprite("frame.svg"));
  ui.Frame();
  // Simple: the 10-of-30-pixel ring stretches to a third of the width.
  EXPECT_TRUE(Near(ui.PixelAt(155, 135), kGreen));

  image->type = ImageType::Sliced;
  ui.Frame();
  // Stretched, the ring's left band reached from x 140 to about 206, so 155 was green. Sliced, it
  // ends at 150: 145 stays green and 155 now falls in the white middle.
  EXPECT_TRUE(Near(ui.PixelAt(145, 135), kGreen));  // the ring stays 10 pixels wide
  EXPECT_TRUE(Near(ui.PixelAt(240, 90), kGreen));
  EXPECT_TRUE(Near(ui.PixelAt(155, 135), {1, 1, 1, 1}));
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), {1, 1, 1, 1}));

  image->type = ImageType::Simple;
  image->preserveAspect = true;  // a square picture in a 2:1 rectangle: 100 × 100 in the middle
  ui.Frame();
  // The picture now covers x 190..290 with a ring about 33 wide, so 180 lies outside it, 195 on
  // the ring and 240 in the middle.
  EXPECT_FALSE(Near(ui.PixelAt(180, 135), kGreen));
  EXPECT_TRUE(Near(ui.PixelAt(195, 135), kGreen));
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), {1, 1, 1, 1}));
}

// A square picture (a green ring round a white middle, each a third) in the 2:1 rectangle, rows 85..185
// of the screen from the bottom: Fit draws it 100 wide in the middle, Fill 200 × 200 with its top
// and bottom overhang cut off, Stretch squashes it.
TEST(ImageTest, AnImageKeepsThePicturesShapeByFitOrFill) {
  struct Probe { int x, y; bool green; };
  struct Case { const char* name; ImageAspect aspect; Probe probes[4]; };
  // Stretch makes the side bands 66 wide and the bottom band 33 high (y 85..118), so (240, 110) is
  // green. Under Fill the bottom band runs from y 35 to 101, so the same point is white and (240,
  // 88) is green.
  const Case cases[] = {
      {"stretch", ImageAspect::Stretch, {{145, 135, true}, {240, 110, true}, {240, 135, false}, {215, 135, false}}},
      {"fit", ImageAspect::Fit, {{180, 135, false}, {195, 135, true}, {240, 110, true}, {240, 135, false}}},
      // Covered by 200 × 200, the ring's bands are 66 wide: the side bands show whole, the top and
      // bottom ones only their last 16 rows.
      {"fill", ImageAspect::Fill, {{145, 135, true}, {240, 88, true}, {240, 110, false}, {215, 135, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    Image* image = CentredImage(ui, {1, 1, 1, 1});
    image->sprite.Assign("ui/frame.svg", TestSprite("frame.svg"));
    image->aspect = c.aspect;
    ui.Frame();
    for (const Probe& p : c.probes)
      EXPECT_EQ(Near(ui.PixelAt(p.x, p.y), kGreen), p.green) << "at " << p.x << ", " << p.y;
    // These points lie 5 pixels below and above the rectangle. They matter most for Fill, whose
    // picture would span y 35..235 and show its green ring at both if the overhang were not cut.
    EXPECT_FALSE(Near(ui.PixelAt(240, 80), kGreen)) << "nothing is drawn past the rectangle";
    EXPECT_FALSE(Near(ui.PixelAt(240, 190), kGreen)) << "nothing is drawn past the rectangle";
  }
}

TEST(ImageTest, SetNativeSizeUsesTheSpritesPixelsAtTheCanvasReference) {
  UiWorld ui;
  Image* image = CentredImage(ui, {1, 1, 1, 1});
  auto* rt = image->rectTransform();
  // The anchors start apart so that the test can see SetNativeSize bring them together; with equal
  // anchors, sizeDelta is the element's size itself and not a difference from the stretched area.
  rt->anchorMin = {0.2f, 0.2f};
  rt->anchorMax = {0.8f, 0.8f};
  image->SetNativeSize();  // no sprite: nothing
  EXPECT_EQ(rt->anchorMax, Vec2(0.8f, 0.8f));

  image->sprite.Assign("ui/two_halves.svg", TestSprite("two_halves.svg"));
  image->SetNativeSize();
  EXPECT_EQ(rt->anchorMax, rt->anchorMin);
  EXPECT_EQ(rt->sizeDelta, Vec2(40, 20));
  // The canvas is reached as the scene's first root object. Its reference is read when
  // SetNativeSize is called, hence the second call: at 50 the size halves from 40 × 20 to 20 × 10.
  ui.world.activeScene().rootTransforms()[0]->gameObject()->GetComponent<Canvas>()->referencePixelsPerUnit = 50;
  image->SetNativeSize();
  EXPECT_EQ(rt->sizeDelta, Vec2(20, 10));
}

TEST(ImageTest, DOFadeAnimatesTheImagesAlpha) {
  UiWorld ui;
  Image* image = CentredImage(ui, kRed);
  DOFade(image, 0, 0.5f);
  // Partway through, the alpha only has to lie between 0.1 and 0.9, which leaves the exact easing
  // open. The 30 further frames carry the tween past its end, where the alpha must be exactly 0.
  ui.Frames(15);
  EXPECT_GT(image->color.a, 0.1f);
  EXPECT_LT(image->color.a, 0.9f);
  ui.Frames(30);
  EXPECT_EQ(image->color.a, 0);
  EXPECT_FALSE(Near(ui.PixelAt(240, 135), kRed));
}

TEST(ImageTest, APopUpShownLaterRasterisesNothingWhenShown) {
  UiWorld ui;
  GameObject* canvas = ui.MakeCanvas("Canvas");
  GameObject* popup = ui.MakeStretched("Pop-up", canvas);
  ui.AddImage(popup, {1, 1, 1, 1})->sprite.Assign("ui/frame.svg", TestSprite("frame.svg"));
  GameObject* label = ui.MakeElement("Label", popup, {0.5f, 0.5f}, {0, 0}, {200, 40});
  auto* text = label->AddComponent<Text>();
  text->text = "Are you sure?";
  // The pop-up is hidden before the first frame, so its sprite and label have never been visible
  // when the counts are taken.
  popup->SetActive(false);
  ui.Frame();  // the scene's first frame makes every picture, hidden ones too
  // The counter is a running total, so any texture made after this point, even a replacement for
  // an existing one, would raise it.
  const uint64_t textures = ui.renderer.textures().creations();
  EXPECT_GE(textures, 1u);
  EXPECT_EQ(text->rasterizations(), 1);

  popup->SetActive(true);
  ui.Frames(2);
  EXPECT_EQ(ui.renderer.textures().creations(), textures);
  EXPECT_EQ(text->rasterizations(), 1);
  // The pop-up fills the screen and its ring takes a third of each side, so the corner pixel is
  // green. This proves it is really drawn, and that the unchanged counts don't come from showing
  // nothing.
  EXPECT_TRUE(Near(ui.PixelAt(5, 5), kGreen));
}

}  // namespace
