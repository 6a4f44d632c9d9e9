#pragma once
// A polygon collider from a list of local points (around its offset). Any simple outline works:
// a concave one or one of more than 8 points is split into convex pieces (polygon_decomposition.h);
// one that crosses itself may be replaced by its convex hull.

#include <vector>

#include "platform/physics/collider_2d.h"

class PolygonCollider2D : public Collider2D {
  PLAYHOUSE_COMPONENT(PolygonCollider2D)

 public:
  // Local units, before the object's scale, either winding; a unit square by default.
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  void Fields(FieldVisitor& v) override;
  void BuildShapes(Vec2 scale, ShapeSink sink) const override;

 protected:
  bool OutlineChangedSinceBuild() const override { return points != m_builtPoints; }
  void RememberBuiltOutline() override { m_builtPoints = points; }

 private:
  std::vector<Vec2> m_builtPoints;
  // The convex pieces of `m_decomposedFrom`, unscaled; redone (allocating) only when the points change.
  mutable std::vector<Vec2> m_decomposedFrom;
  mutable std::vector<ColliderShape> m_pieces;
  mutable bool m_decomposed = false;
};
