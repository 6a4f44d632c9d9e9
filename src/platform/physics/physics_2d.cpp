/*
 * Forwards the static queries to the physics world of the running World, looked up afresh at each
 * call. The list queries leave clearing the vector to that world and clear it themselves only when
 * there is none, so a reused vector keeps no earlier hits.
 */
#include "platform/physics/physics_2d.h"

#include "platform/log/debug_log.h"
#include "platform/physics/physics_world.h"

namespace {

PhysicsWorld* Physics() {
  PhysicsWorld* physics = PhysicsWorld::Current();
  // One flag serves all the queries and is never reset, so losing the physics world a second time
  // is not logged again.
  static bool warned = false;
  if (!physics && !warned) {
    warned = true;
    Debug::LogWarning("Physics2D: the running world has no physics world; queries find nothing");
  }
  return physics;
}

}  // namespace

void Physics2D::OverlapCircleAll(Vec2 point, float radius, std::vector<Collider2D*>& out, int layerMask) {
  if (PhysicsWorld* physics = Physics())
    physics->OverlapCircleAll(point, radius, out, layerMask);
  else
    out.clear();
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  PhysicsWorld* physics = Physics();
  // Null can mean either that nothing covers the point or that there is no physics world.
  return physics ? physics->OverlapPoint(point, layerMask) : nullptr;
}

void Physics2D::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, int layerMask) {
  if (PhysicsWorld* physics = Physics())
    physics->OverlapPointAll(point, out, layerMask);
  else
    out.clear();
}

void Physics2D::RaycastAll(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& out, float distance,
                           int layerMask) {
  if (PhysicsWorld* physics = Physics())
    physics->RaycastAll(origin, direction, out, distance, layerMask);
  else
    out.clear();
}
