/*
 * Caches the outline's unscaled convex pieces, then offsets and scales them afresh on each
 * BuildShapes call, so a new scale alone costs no decomposition.
 */
#include "platform/physics/polygon_collider_2d.h"

#include "platform/physics/physics_units.h"
#include "platform/physics/polygon_decomposition.h"

void PolygonCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("points", points, FieldLimit{physics_units::kLargestLength});
}

void PolygonCollider2D::BuildShapes(Vec2 scale, ShapeSink sink) const {
  if (!m_decomposed || points != m_decomposedFrom) {
    m_decomposedFrom = points;
    DecomposePolygon(points, m_pieces);
    m_decomposed = true;
  }
  Vec2 placed[ColliderShape::kMaxVertices];
  for (const ColliderShape& piece : m_pieces) {
    for (int i = 0; i < piece.count; ++i) {
      // The offset is added before scaling, so it scales too: x 0.5 with offset 1 and scale 2
      // lands at 3.
      const Vec2 p = piece.vertices[i] + offset;
      placed[i] = {p.x * scale.x, p.y * scale.y};
    }
    sink(ColliderShape::Polygon(placed, piece.count));  // a mirroring scale flips the winding back
  }
}
