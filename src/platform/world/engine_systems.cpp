#include "platform/world/engine_systems.h"

#include "platform/physics/physics_world.h"
#include "platform/render/world_renderer.h"
#include "platform/ui/ui_render_pass.h"
#include "platform/world/world.h"

EngineSystems::EngineSystems(World& world) : m_world(world), m_physics(std::make_unique<PhysicsWorld>(world)) {
  m_world.SetPhysics(m_physics.get());
}

EngineSystems::~EngineSystems() {
  if (m_renderer) m_renderer->RemovePass(m_ui.get());
  m_world.SetPhysics(nullptr);
  m_physics.reset();
}

void EngineSystems::AttachRenderer(WorldRenderer& renderer) {
  if (m_renderer) m_renderer->RemovePass(m_ui.get());
  m_renderer = &renderer;
  // A fresh pass: the text pictures of the old one belong to the old renderer.
  m_ui = std::make_unique<UiRenderPass>();
  renderer.AddPass(m_ui.get());
}
