#include "platform/world/engine_systems.h"

#include "platform/physics/physics_world.h"
#include "platform/render/world_renderer.h"
#include "platform/world/world.h"

EngineSystems::EngineSystems(World& world) : m_world(world), m_physics(std::make_unique<PhysicsWorld>(world)) {
  m_world.SetPhysics(m_physics.get());
}

EngineSystems::~EngineSystems() {
  m_world.SetPhysics(nullptr);
  m_physics.reset();
}

void EngineSystems::AttachRenderer(WorldRenderer& renderer) { m_renderer = &renderer; }
