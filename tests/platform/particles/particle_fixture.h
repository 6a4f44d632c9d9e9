#pragma once
// A headless world over tests/data/particles with the render and particle components, and an
// empty open scene. Frames are 1/60 s. Systems are configured while their object is inactive, so
// they are enabled (and play on awake) with their final settings. Drawing goes to a 200 × 200
// canvas: 20 pixels per world unit, world (0, 0) at canvas (100, 100), black background.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/assets/asset_store.h"
#include "platform/data/component_registry.h"
#include "platform/device/headless_device_services.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_registry.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/render_registry.h"
#include "platform/render/sprite_loader.h"
#include "platform/render/world_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"

inline void RegisterParticleTestComponents(ComponentRegistry& registry) {
  RegisterRenderComponents(registry);
  RegisterLineRendererComponents(registry);
  RegisterParticleComponents(registry);
}

inline TestWorldOptions ParticleWorldOptions(uint64_t seed = 1) {
  TestWorldOptions o;
  o.assetsDir = PLAYHOUSE_TEST_DATA "/particles";
  o.registerComponents = RegisterParticleTestComponents;
  o.seed = seed;
  return o;
}

// One world with particle systems; usable on its own (for runs compared with each other) or
// through ParticleTest.
class ParticleWorld {
 public:
  explicit ParticleWorld(uint64_t seed = 1) : test(ParticleWorldOptions(seed)) {
    InstallSpriteLoader(world().assets());
    EXPECT_TRUE(world().scenes().LoadProjectSettings());
    test.SetScene(std::make_unique<Scene>("particles"));
  }

  World& world() { return test.world(); }
  Scene& scene() { return world().activeScene(); }

  // A system on a new object at `position` turned `rotation` degrees; `configure` runs before it
  // is enabled.
  ParticleSystem* AddSystem(const std::function<void(ParticleSystem&)>& configure, Vec3 position = {},
                            float rotation = 0) {
    GameObject* go = scene().CreateGameObject("particles");
    go->transform()->localPosition = position;
    go->transform()->localRotation = rotation;
    go->SetActive(false);
    auto* system = go->AddComponent<ParticleSystem>();
    if (configure) configure(*system);
    go->SetActive(true);
    return system;
  }

  void StepSeconds(float seconds) { test.StepSeconds(seconds); }

  TestWorld test;
};

class ParticleTest : public ::testing::Test, public ParticleWorld {};

// ParticleTest with a canvas drawn by a WorldRenderer each frame.
class ParticleDrawTest : public ParticleTest {
 protected:
  ParticleDrawTest() : canvas(200, 200), renderer(canvas) {
    test.device().SetScreenSize(200, 200);
    GameObject* cameraObject = scene().CreateGameObject("Main Camera");
    cameraObject->transform()->localPosition = {0, 0, -10};
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    world().SetRenderer(&renderer);
  }
  ~ParticleDrawTest() override { world().SetRenderer(nullptr); }

  // The pixel whose area holds the world point.
  Rgba8 At(Vec2 worldPoint) {
    const Vec2 c = renderer.ViewOf(world()).WorldToCanvas(worldPoint);
    return canvas.ReadPixel(static_cast<int>(c.x), static_cast<int>(c.y));
  }

  OffscreenCanvas canvas;
  WorldRenderer renderer;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba8& c) {
  return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
