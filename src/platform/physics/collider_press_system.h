#pragma once
// Presses on colliders: when a finger begins or the primary mouse button goes down this frame, the
// top-most collider under the pointer gets OnMouseDown on every enabled component of its object,
// unless the press lands on the UI (a raycast target of the event system).
// Top-most is the last collider in creation order for now (the Parts pick by sprite order in their
// own code, not here). Runs with the World's input systems, before Start and Update.

#include <vector>

#include "platform/math/vec.h"
#include "platform/world/frame_hooks.h"

class Collider2D;
class PhysicsWorld;
class World;

class ColliderPressSystem : public FrameSystem {
 public:
  ColliderPressSystem(World& world, PhysicsWorld& physics) : m_world(world), m_physics(physics) {}
  void Advance(float gameDeltaSeconds, float realDeltaSeconds) override;

 private:
  void Press(Vec2 pixels);

  World& m_world;
  PhysicsWorld& m_physics;
  std::vector<Collider2D*> m_hits;
};
