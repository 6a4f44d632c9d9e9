/*
 * Describes the collider as a single circle in the object's scaled frame.
 */
#include "platform/physics/circle_collider_2d.h"

#include "platform/physics/physics_units.h"

#include <algorithm>
#include <cmath>

void CircleCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("radius", radius, FieldLimit{physics_units::kLargestLength});
}

void CircleCollider2D::BuildShapes(Vec2 scale, ShapeSink sink) const {
  // Signs are dropped: radius 0.5 at scale (-2, 1) gives 1.
  const float r = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  sink(ColliderShape::Circle({offset.x * scale.x, offset.y * scale.y}, r));
}
