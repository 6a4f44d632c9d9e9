/*
 * Gives render tests one route from objects to pixels: build a scene with Make and AddSprite, call
 * Draw, then read the canvas with At and compare with Near. At reads what the last Draw left, so a
 * change to the scene shows only after another Draw. A test may alter the returned components
 * between draws, and FreshScene starts over with a new scene and camera.
 */
#pragma once
// A headless world over tests/data/sprites with the render components, the sprite loader, the
// fixture's sorting layers, a main camera at (0, 0, -10) and a 400 × 300 canvas drawn by a
// WorldRenderer: 30 pixels per world unit, world (0, 0) at canvas (200, 150).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/assets/asset_store.h"
#include "platform/device/headless_device_services.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/render/camera.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/render_registry.h"
#include "platform/render/sprite_loader.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"

inline TestWorldOptions SpriteWorldOptions() {
  TestWorldOptions o;
  o.assetsDir = PLAYHOUSE_TEST_DATA "/sprites";
  o.registerComponents = RegisterRenderComponents;
  return o;
}

class RenderFixture : public ::testing::Test {
 protected:
  // The sprite loader must be in place before a test loads a sprite, and the project settings
  // before it names a sorting layer. The device screen gets the canvas size, so both describe the
  // same picture.
  explicit RenderFixture(int width = 400, int height = 300)
      : test(SpriteWorldOptions()), canvas(width, height), renderer(canvas) {
    InstallSpriteLoader(world().assets());
    EXPECT_TRUE(world().scenes().LoadProjectSettings());
    test.device().SetScreenSize(width, height);
    FreshScene();
  }

  // An empty open scene with only the main camera (black background).
  void FreshScene() {
    test.SetScene(std::make_unique<Scene>("render test"));
    GameObject* cameraObject = Make("Main Camera", {0, 0, -10});
    cameraObject->tag = "MainCamera";
    camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
  }

  World& world() { return test.world(); }
  Scene& scene() { return world().activeScene(); }

  // The position is local: under a parent it is an offset from that parent, not a world point.
  GameObject* Make(const std::string& name, Vec3 position, GameObject* parent = nullptr) {
    GameObject* go = scene().CreateGameObject(name, parent ? parent->transform() : nullptr);
    go->transform()->localPosition = position;
    return go;
  }

  // Returns void because ASSERT_TRUE needs it. A failed load leaves ref as it was and ends only
  // this helper, not the calling test.
  void AssignSprite(AssetRef<Sprite>& ref, const std::string& file) {
    std::string error;
    std::shared_ptr<AssetBase> asset = world().assets().Load(AssetKind::Sprite, file, &error);
    ASSERT_TRUE(asset) << error;
    ref.Assign(file, asset);
  }

  SpriteRenderer* AddSprite(const std::string& name, const std::string& file, Vec3 position,
                            const std::string& layer = "Default", int order = 0, GameObject* parent = nullptr) {
    GameObject* go = Make(name, position, parent);
    auto* r = go->AddComponent<SpriteRenderer>();
    AssignSprite(r->sprite, file);
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
  }

  void Draw() { renderer.Render(world()); }

  Vec2 CanvasOf(Vec2 worldPoint) { return renderer.ViewOf(world()).WorldToCanvas(worldPoint); }
  // The pixel whose area holds the world point.
  Rgba8 At(Vec2 worldPoint) {
    // At 400 x 300, world (0.5, 1) is canvas (215, 120): 200 + 0.5 * 30 across and 150 - 1 * 30
    // down. The casts drop the fraction, which picks the pixel holding the point.
    const Vec2 c = CanvasOf(worldPoint);
    return canvas.ReadPixel(static_cast<int>(c.x), static_cast<int>(c.y));
  }

  // Members are built in this order and destroyed in reverse, so the canvas outlives the renderer
  // made from it.
  TestWorld test;
  OffscreenCanvas canvas;
  WorldRenderer renderer;
  Camera* camera = nullptr;
};

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kMagenta{255, 0, 255, 255};
constexpr Rgba8 kYellow{255, 255, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};

// Each channel, alpha included, must be within the tolerance on its own: with 3, a red of 252
// matches 255 and 251 does not.
inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

// Lets a failed expectation print the colour; int() keeps a channel from being written as a
// character.
inline std::ostream& operator<<(std::ostream& os, const Rgba8& c) {
  return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
