/*
 * Turns the box settings into one convex polygon, four corners when plain and eight when the edge
 * has a radius, and keeps copies of those settings to tell when they have changed since the last
 * build.
 */
#include "platform/physics/box_collider_2d.h"

#include "platform/physics/physics_units.h"

#include <algorithm>
#include <cmath>

void BoxCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("size", size, FieldLimit{physics_units::kLargestLength});
  v("edgeRadius", edgeRadius, FieldLimit{physics_units::kLargestLength});
}

void BoxCollider2D::BuildShapes(Vec2 scale, ShapeSink sink) const {
  const Vec2 c{offset.x * scale.x, offset.y * scale.y};
  // Half extents drop the sign of a mirrored scale, so the corner lists below stay
  // counter-clockwise.
  const float hx = 0.5f * std::fabs(size.x * scale.x);
  const float hy = 0.5f * std::fabs(size.y * scale.y);
  // Both axes share the larger scale factor: edgeRadius 0.1 at scale (2, -3) gives 0.3. A negative
  // edgeRadius counts as 0 and takes the plain rectangle.
  const float r = std::max(edgeRadius, 0.0f) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  if (r <= 0) {
    const Vec2 corners[4] = {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
    sink(ColliderShape::Polygon(corners, 4));
    return;
  }
  // A rounded box within Box2D's 8 vertices: each corner's arc replaced by its 45° chord.
  const Vec2 octagon[8] = {{c.x + hx + r, c.y - hy}, {c.x + hx + r, c.y + hy}, {c.x + hx, c.y + hy + r},
                           {c.x - hx, c.y + hy + r}, {c.x - hx - r, c.y + hy}, {c.x - hx - r, c.y - hy},
                           {c.x - hx, c.y - hy - r}, {c.x + hx, c.y - hy - r}};
  sink(ColliderShape::Polygon(octagon, 8));
}

bool BoxCollider2D::OutlineChangedSinceBuild() const { return size != m_builtSize || edgeRadius != m_builtEdgeRadius; }

void BoxCollider2D::RememberBuiltOutline() {
  m_builtSize = size;
  m_builtEdgeRadius = edgeRadius;
}
