#pragma once
// The engine's systems that a running world carries beside its frame loop: the physics world and,
// when the world is drawn, the UI canvases after the world's sprites. Test worlds, the headless
// game and the window all hold one, so every run has the same engine. Destroy it before its World
// (it detaches itself).

#include <memory>

class PhysicsWorld;
class UiRenderPass;
class World;
class WorldRenderer;

class EngineSystems {
 public:
  explicit EngineSystems(World& world);
  ~EngineSystems();
  EngineSystems(const EngineSystems&) = delete;
  EngineSystems& operator=(const EngineSystems&) = delete;

  // Draws the UI canvases with this renderer from now on (after its sprites).
  void AttachRenderer(WorldRenderer& renderer);

  PhysicsWorld& physics() { return *m_physics; }

 private:
  World& m_world;
  std::unique_ptr<PhysicsWorld> m_physics;
  WorldRenderer* m_renderer = nullptr;  // must outlive this, or be detached by another AttachRenderer
  std::unique_ptr<UiRenderPass> m_ui;
};
