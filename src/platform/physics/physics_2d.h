#pragma once
// The physics queries game code calls, on the running World's physics world
// (PhysicsWorld::Current()). Every query first brings the bodies in line with the transforms.
// Queries hit triggers, skip disabled colliders and inactive objects, and keep only colliders on a
// physics layer of `layerMask` (bit `1 << gameObject()->layer`; −1 is every layer). The result
// vectors belong to the caller and are cleared first, so a query reusing one allocates nothing.
// Without a physics world every query finds nothing (and says so once in the log).

#include <cmath>
#include <vector>

#include "platform/math/vec.h"
#include "platform/physics/raycast_hit_2d.h"

class Collider2D;

class Physics2D {
 public:
  // Every collider within `radius` (world units) of `point`, in creation order.
  static void OverlapCircleAll(Vec2 point, float radius, std::vector<Collider2D*>& out, int layerMask = -1);
  // The first collider, in creation order, whose outline covers `point`; null when none does.
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = -1);
  // Every collider covering `point`, in creation order.
  static void OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, int layerMask = -1);
  // First, at distance 0, every collider containing `origin` (in creation order); then the colliders
  // the ray enters, nearest first, ties in creation order, each once. `direction` need not be unit
  // length. An unlimited ray is clipped at PhysicsWorld::kUnlimitedRayLength world units.
  static void RaycastAll(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& out, float distance = INFINITY,
                         int layerMask = -1);
};
