// An opaque picture is copied without blending, which must not change a faded copy of it.

#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "render_fixture.h"

namespace {

using OpaqueCopyTest = RenderFixture;

TEST_F(OpaqueCopyTest, AnOpaquePictureIsCopiedAsItIsAndStillFades) {
  struct Case {
    const char* name;
    float alpha;
    float degrees;  // 0: a copy; turned: triangles
    Rgba8 want;
  };
  const Case cases[] = {
      {"whole", 1, 0, kRed},
      {"faded copy", 0.5f, 0, {128, 0, 0, 255}},
      {"faded triangles", 0.5f, 30, {128, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshScene();
    SpriteRenderer* red = AddSprite("red", "red.svg", {0, 0, 0});
    red->color.a = c.alpha;
    red->transform()->localRotation = c.degrees;
    Draw();
    EXPECT_TRUE(IsMarkedOpaque(renderer.textures().Get(*red->sprite.get(), 30).texture));
    EXPECT_TRUE(Near(At({0, 0}), c.want, 2)) << At({0, 0});
  }
}

}  // namespace
