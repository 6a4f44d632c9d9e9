/*
 * Checks what the renderers have in common: creation by class name, one drawing order across
 * kinds, the layer and order that script expectations read, and the world boxes of sprites and
 * masks. BoxRenderer stands for a renderer that is no sprite, so a test can tell whether a rule
 * holds for Renderer2D as such. Order is judged by the colour of drawn pixels, boxes by numbers
 * without drawing.
 */
#include "platform/render/render_registry.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/data/component_registry.h"
#include "platform/render/render_context.h"
#include "platform/render/render_fixture.h"
#include "platform/render/sprite_mask.h"
#include "platform/script/expect_properties.h"

namespace {

// A renderer of another kind (as line renderers and particle systems are): fills its box.
class BoxRenderer : public Renderer2D {
  PLAYHOUSE_COMPONENT(BoxRenderer)

 public:
  // World y grows upwards and canvas y downwards, so the top-left corner takes min.x with max.y;
  // with min.y the height would come out negative. A box at (0.5, 0) spans world (0, -0.5) to (1,
  // 0.5), which is canvas (200, 135) to (230, 165).
  void Draw(RenderContext& context) override {
    const Bounds2D b = bounds();
    const Vec2 topLeft = context.view.WorldToCanvas({b.min.x, b.max.y});
    const Vec2 bottomRight = context.view.WorldToCanvas({b.max.x, b.min.y});
    const SDL_FRect r{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_SetRenderDrawColor(context.renderer, 0, 255, 0, 255);
    SDL_RenderFillRectF(context.renderer, &r);
  }
  // One unit square around the world position; scale and rotation are not taken into account.
  Bounds2D bounds() const override {
    return Bounds2D::FromCenterSize(transform()->position().xy(), {1, 1});
  }
};

using RenderRegistryTest = RenderFixture;

TEST_F(RenderRegistryTest, RegistersTheRenderComponentsByClassName) {
  const ComponentRegistry& registry = world().registry();
  for (const char* name : {"Camera", "SpriteRenderer", "SpriteMask"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<Component> c = registry.Create(name);
    ASSERT_TRUE(c);
    EXPECT_STREQ(c->TypeName(), name);
  }
  std::unique_ptr<Component> sprite = registry.Create("SpriteRenderer");
  // The casts go through the base Component pointer, so they hold only if the registered class
  // really derives from both interfaces.
  EXPECT_TRUE(dynamic_cast<Renderer2D*>(sprite.get()));
  EXPECT_TRUE(dynamic_cast<TweenColorTarget*>(sprite.get()));
}

TEST_F(RenderRegistryTest, EveryKindOfRenderer2DJoinsTheOneDrawingOrder) {
  AddSprite("sprite", "red.svg", {0, 0, 0}, "Character_Layer", 0);
  // The sprite covers x from -0.5 to 0.5 and the box 0 to 1, so x = 0.25 lies under both and x =
  // 0.75 under the box alone. The box has the higher order, 50 against 0, yet loses the shared
  // strip until its layer is the later one.
  GameObject* boxObject = Make("box", {0.5f, 0, 0});
  auto* box = boxObject->AddComponent<BoxRenderer>();
  box->sortingLayerName = "Default_Layer";
  box->sortingOrder = 50;
  Draw();
  EXPECT_TRUE(Near(At({0.25f, 0}), kRed)) << "a later layer beats any order";
  EXPECT_TRUE(Near(At({0.75f, 0}), kGreen));
  box->sortingLayerName = "Drag_Layer";
  Draw();
  EXPECT_TRUE(Near(At({0.25f, 0}), kGreen));
}

TEST_F(RenderRegistryTest, ScriptExpectationsReadTheSortingLayerAndOrder) {
  SpriteRenderer* cup = AddSprite("cup", "red.svg", {0, 0, 0}, "Drag_Layer", 4);
  GameObject* line = Make("line", {0, 0, 0});
  line->AddComponent<BoxRenderer>()->sortingOrder = -2;
  GameObject* bare = Make("bare", {0, 0, 0});

  const ExpectProperty* layer = FindExpectProperty("layer");
  const ExpectProperty* order = FindExpectProperty("order");
  ASSERT_TRUE(layer && order);
  // An empty string means success for both validate and check. validate is optional and looks at
  // the value's form only; check compares it with the object, and path serves to name the object
  // in the message.
  auto check = [&](const ExpectProperty* p, GameObject* object, const std::string& path, const std::string& value) {
    EXPECT_EQ(p->validate ? p->validate(value) : "", "") << "a well-formed value";
    return p->check(ExpectContext{world(), *object, path, value});
  };
  EXPECT_EQ(check(layer, cup->gameObject(), "cup", "Drag_Layer"), "");
  EXPECT_EQ(check(layer, cup->gameObject(), "cup", "Default"), "expected Default, found Drag_Layer");
  EXPECT_EQ(check(order, cup->gameObject(), "cup", "4"), "");
  EXPECT_EQ(check(order, cup->gameObject(), "cup", "5"), "expected 5, found 4");
  EXPECT_EQ(check(order, line, "line", "-2"), "") << "the first Renderer2D when there is no sprite renderer";
  EXPECT_EQ(check(layer, line, "line", "Default"), "");
  EXPECT_EQ(check(layer, bare, "room/bare", "Default"), "no sprite renderer on room/bare");
  EXPECT_NE(order->validate("four"), "") << "values are still validated";
}

TEST_F(RenderRegistryTest, MaskBoxFollowsTheTransformAndIsEmptyWithoutASprite) {
  GameObject* maskObject = Make("mask", {1, 2, 0});
  maskObject->transform()->localScale = {3, 1, 1};
  auto* mask = maskObject->AddComponent<SpriteMask>();
  Bounds2D box;
  EXPECT_FALSE(mask->WorldBox(box));
  AssignSprite(mask->sprite, "standing.svg");  // 1 × 2, pivot at the bottom
  ASSERT_TRUE(mask->WorldBox(box));
  // The sprite is 1 wide and its pivot is at the middle of the bottom edge, so scale 3 gives x = 1
  // - 1.5 to 1 + 1.5, and y runs from 2 up by the height of 2.
  EXPECT_EQ(box, (Bounds2D{{-0.5f, 2}, {2.5f, 4}}));
}

TEST_F(RenderRegistryTest, SpriteBoundsCoverTheDrawnRectangle) {
  struct Case {
    const char* name;
    const char* file;
    Vec3 position;
    float rotation;
    Vec3 scale;
    bool sliced, flipY;
    Bounds2D want;
  };
  // The quarter turn takes (x, y) to (-y, x), so y from 0 to 2 becomes x from -2 to 0. The
  // negative scale must still give min below max. The sliced box starts from size, not from the
  // picture: 3 * 2 = 6 wide, so -3 to 3.
  const Case cases[] = {
      {"simple", "red.svg", {1, 1, 0}, 0, {1, 1, 1}, false, false, {{0.5f, 0.5f}, {1.5f, 1.5f}}},
      {"pivot at the bottom", "standing.svg", {0, 0, 0}, 0, {1, 1, 1}, false, false, {{-0.5f, 0}, {0.5f, 2}}},
      {"flipped about the pivot", "standing.svg", {0, 0, 0}, 0, {1, 1, 1}, false, true, {{-0.5f, -2}, {0.5f, 0}}},
      {"rotated a quarter turn", "standing.svg", {0, 0, 0}, 90, {1, 1, 1}, false, false, {{-2, -0.5f}, {0, 0.5f}}},
      {"scaled", "halves.svg", {0, 0, 0}, 0, {2, -1, 1}, false, false, {{-2, -0.5f}, {2, 0.5f}}},
      {"sliced: the drawn size", "frame.svg", {0, 0, 0}, 0, {2, 1, 1}, true, false, {{-3, -0.25f}, {3, 0.25f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer* r = AddSprite(c.name, c.file, c.position);
    r->transform()->localRotation = c.rotation;
    r->transform()->localScale = c.scale;
    r->flipY = c.flipY;
    if (c.sliced) {
      r->drawMode = SpriteDrawMode::Sliced;
      r->size = {3, 0.5f};
    }
    const Bounds2D b = r->bounds();
    EXPECT_NEAR(b.min.x, c.want.min.x, 1e-4);
    EXPECT_NEAR(b.min.y, c.want.min.y, 1e-4);
    EXPECT_NEAR(b.max.x, c.want.max.x, 1e-4);
    EXPECT_NEAR(b.max.y, c.want.max.y, 1e-4);
  }
}

}  // namespace
