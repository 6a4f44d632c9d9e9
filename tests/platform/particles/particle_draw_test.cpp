/*
 * Renders particle systems into a small canvas and judges them by single pixels read at world
 * points, then checks that a warmed-up simulation stops allocating. The drawing tests add a
 * system, step frames so that the world draws, and read what the last frame left behind. At 20
 * pixels per world unit, the points probed near an edge lie more than a pixel to either side of
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/particles/particle_fixture.h"
#include "platform/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/allocation_counter.h"

namespace {

// One particle, born at time 0, that stays at the object's position because it has neither speed
// nor a radius to start in.
void StillDots(ParticleSystem& s) {
  s.rateOverTime = 0;
  s.bursts = {{0, 1}};
  s.startSpeed = 0;
  s.radius = 0;
  s.startLifetime = 2;
  s.startSize = 2;  // 40 pixels across
}

// ASSERT_TRUE leaves only this function, so after a failed load the calling test goes on with
// `ref` unassigned.
void Assign(World& world, AssetRef<Sprite>& ref, const std::string& file) {
  std::string error;
  std::shared_ptr<AssetBase> asset = world.assets().Load(AssetKind::Sprite, file, &error);
  ASSERT_TRUE(asset) << error;
  ref.Assign(file, asset);
}

TEST_F(ParticleDrawTest, ASpritelessParticleIsASoftDotOfItsColour) {
  AddSystem([](ParticleSystem& s) {
    StillDots(s);
    s.startColor = {1, 0, 0, 1};
  });
  test.StepFrames(1);
  const Rgba8 centre = At({0, 0});
  EXPECT_GT(centre.r, 240) << centre;
  EXPECT_LT(centre.g, 10);
  const Rgba8 rim = At({0.8f, 0});
  EXPECT_GT(rim.r, 20) << rim;
  EXPECT_LT(rim.r, centre.r - 60) << "fades towards the rim";
  EXPECT_EQ(At({1.2f, 0}), (Rgba8{0, 0, 0, 255})) << "nothing outside its size";
  EXPECT_EQ(At({0, -3}), (Rgba8{0, 0, 0, 255}));
}

TEST_F(ParticleDrawTest, ColourAndSizeChangeOverTheLifetime) {
  ParticleSystem* ps = AddSystem([this](ParticleSystem& s) {
    StillDots(s);
    Assign(world(), s.sprite, "art/green_square.svg");
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    s.sizeOverLifetimeEnd = 0.5f;
  });
  test.StepFrames(1);
  EXPECT_GT(At({0.9f, 0.9f}).g, 240) << "the sprite's square fills its corners: " << At({0.9f, 0.9f});
  // The frame above already took 1/60 s, so this brings the age to 1 of 2 seconds. The size runs
  // from 2 to 2 * 0.5 = 1, hence 1.5 halfway.
  StepSeconds(1 - 1.0f / 60);  // half the lifetime: size 1.5, alpha 0.5
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_NEAR(ps->ParticleSize(0), 1.5f, 0.01f);
  EXPECT_NEAR(ps->ParticleColor(0).a, 0.5f, 0.01f);
  EXPECT_NEAR(At({0, 0}).g, 128, 4) << At({0, 0});
  EXPECT_GT(At({0.68f, 0}).g, 100);
  EXPECT_EQ(At({0.82f, 0}).g, 0) << "shrunk to 1.5 across";
}

TEST_F(ParticleDrawTest, DrawnInItsSortingLayer) {
  ParticleSystem* ps = AddSystem([](ParticleSystem& s) {
    StillDots(s);
    s.startColor = {1, 0, 0, 1};
  });
  GameObject* cover = scene().CreateGameObject("cover");
  auto* sprite = cover->AddComponent<SpriteRenderer>();
  Assign(world(), sprite->sprite, "art/green_square.svg");
  sprite->sortingLayerName = "Default_Layer";
  test.StepFrames(1);
  EXPECT_GT(At({0, 0}).g, 240) << "the sprite on a later layer covers the particles";
  ps->sortingLayerName = "Drag_Layer";
  test.StepFrames(1);
  EXPECT_GT(At({0, 0}).r, 240) << At({0, 0});
  EXPECT_LT(At({0, 0}).g, 10);
}

TEST_F(ParticleDrawTest, SimulatingAndDrawingAllocateNothingPerFrame) {
  ParticleSystem* ps = AddSystem([](ParticleSystem& s) {
    s.duration = 0.5f;  // cycles wrap and bursts repeat while counting
    s.rateOverTime = 60;
    s.bursts = {{0.1f, 5}};
    s.startLifetime = 0.7f;  // the count rises and falls with the bursts
    s.gravityModifier = 0.2f;
    s.maxParticles = 300;
  });
  AddSystem([](ParticleSystem& s) {
    s.shapeType = ParticleSystemShapeType::Circle;
    s.simulationSpace = ParticleSystemSimulationSpace::World;
    s.rateOverTime = 500;
    s.maxParticles = 40;  // full most of the time
  });
  StepSeconds(2);
  // The steady rate keeps 60 * 0.7 = 42 particles alive, and the burst fired at 1.6 s adds 5.
  // Counting starts only now, so that buffers could grow during the first two seconds.
  ASSERT_GT(ps->particleCount(), 40);
  CountAllocations counter;
  StepSeconds(1);
  EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
