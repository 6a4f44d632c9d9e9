#pragma once
// One convex piece of a collider: a polygon of up to 8 vertices (Box2D's limit), counter-clockwise,
// or a circle, in world units. Colliders describe themselves as pieces in their object's frame
// (scaled, neither rotated nor moved); fixtures, bounds and point tests are all made from the same
// pieces, so the physics and the geometric answers agree.

#include <array>

#include "platform/data/function_ref.h"
#include "platform/math/vec.h"
#include "platform/render/bounds_2d.h"

// Where an object is: world position (world units) and rotation (degrees about z). Scale is not
// part of it: pieces are already scaled.
struct Pose2D {
  Vec2 position;
  float rotation = 0;

  Vec2 ToWorld(Vec2 local) const;
  Vec2 ToLocal(Vec2 world) const;
  constexpr bool operator==(const Pose2D&) const = default;
};

struct ColliderShape {
  static constexpr int kMaxVertices = 8;
  enum class Kind { Polygon, Circle };

  Kind kind = Kind::Polygon;
  std::array<Vec2, kMaxVertices> vertices{};  // Polygon: counter-clockwise
  int count = 0;
  Vec2 center;      // Circle
  float radius = 0; // Circle

  static ColliderShape Circle(Vec2 center, float radius);
  // Up to kMaxVertices points of a convex outline, either winding (stored counter-clockwise).
  static ColliderShape Polygon(const Vec2* points, int count);

  // Big enough for Box2D: a polygon that Box2D's welding would collapse (or of no area) or a
  // circle of no size would break it, so such a piece makes no fixture and is never hit.
  bool IsUsable() const;
  // In the same frame as the piece; points on the outline count as inside.
  bool Contains(Vec2 point) const;
  // Grows `bounds` by the piece placed at `pose`.
  void Encapsulate(const Pose2D& pose, Bounds2D& bounds) const;
};

using ShapeSink = FunctionRef<void(const ColliderShape&)>;
