/*
 * Holds the geometry shared by the colliders: poses, and the convex pieces placed by them. The
 * factories fill a piece, and Polygon fixes its winding, which Contains relies on. Pieces stay in
 * the object's frame, so callers bring a world point through ToLocal before Contains, while
 * Encapsulate applies the pose itself.
 */
#include "platform/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_common.h>

#include "platform/physics/physics_units.h"

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum: positive for counter-clockwise points, so a unit square gives 1 one way round and
// -1 the other.
float SignedArea(const Vec2* p, int n) {
  float twice = 0;
  for (int i = 0; i < n; ++i) twice += Cross(p[i], p[(i + 1) % n]);
  return twice * 0.5f;
}

}  // namespace

Vec2 Pose2D::ToWorld(Vec2 local) const {
  const float r = rotation * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {position.x + local.x * c - local.y * s, position.y + local.x * s + local.y * c};
}

Vec2 Pose2D::ToLocal(Vec2 world) const {
  const float r = rotation * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  const Vec2 d = world - position;
  // Rotates by the opposite angle, the transpose of the matrix in ToWorld, after the position is
  // taken off.
  return {d.x * c + d.y * s, -d.x * s + d.y * c};
}

ColliderShape ColliderShape::Circle(Vec2 center, float radius) {
  ColliderShape shape;
  shape.kind = Kind::Circle;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

ColliderShape ColliderShape::Polygon(const Vec2* points, int count) {
  ColliderShape shape;
  // Points beyond the eighth are dropped.
  shape.count = std::clamp(count, 0, kMaxVertices);
  const bool clockwise = SignedArea(points, shape.count) < 0;
  for (int i = 0; i < shape.count; ++i) shape.vertices[i] = points[clockwise ? shape.count - 1 - i : i];
  return shape;
}

bool ColliderShape::IsUsable() const {
  // Box2D's own thresholds, in metres, brought to world units.
  const float weld = physics_units::LengthFromBox2D(0.5f * b2_linearSlop);
  const float minRadius = physics_units::LengthFromBox2D(b2_linearSlop);
  if (kind == Kind::Circle) return radius >= minRadius;
  std::array<Vec2, kMaxVertices> welded{};
  int n = 0;
  for (int i = 0; i < count; ++i) {
    bool unique = true;
    for (int j = 0; j < n && unique; ++j) {
      const Vec2 d = vertices[i] - welded[j];
      // A vertex closer than the weld distance to one already kept is left out, so a sliver of
      // four corners can shrink to two and fail below.
      unique = d.x * d.x + d.y * d.y >= weld * weld;
    }
    if (unique) welded[n++] = vertices[i];
  }
  return n >= 3 && std::fabs(SignedArea(welded.data(), n)) > minRadius * minRadius;
}

bool ColliderShape::Contains(Vec2 point) const {
  if (kind == Kind::Circle) {
    const Vec2 d = point - center;
    return d.x * d.x + d.y * d.y <= radius * radius;
  }
  if (count < 3) return false;
  for (int i = 0; i < count; ++i) {
    const Vec2 a = vertices[i], b = vertices[(i + 1) % count];
    // Inside is left of every edge. The cross product is edge length times distance, so the
    // tolerance on a 2 unit edge is 5e-7 units outside.
    if (Cross(b - a, point - a) < -1e-6f) return false;
  }
  return true;
}

void ColliderShape::Encapsulate(const Pose2D& pose, Bounds2D& bounds) const {
  if (kind == Kind::Circle) {
    const Vec2 c = pose.ToWorld(center);
    // Rotation moves the centre but not the extent of a circle.
    bounds.Encapsulate(c - Vec2(radius, radius));
    bounds.Encapsulate(c + Vec2(radius, radius));
    return;
  }
  for (int i = 0; i < count; ++i) bounds.Encapsulate(pose.ToWorld(vertices[i]));
}
