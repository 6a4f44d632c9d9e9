#pragma once
// Turns a polygon outline of any number of points into convex pieces of at most 8 vertices, the
// most Box2D takes. A convex outline is cut into fans from its first vertex; a concave one is
// triangulated by ear clipping and neighbouring pieces are merged again while the merge stays
// convex and within 8 vertices. An outline that crosses itself is not supported: when no ear can
// be cut, or its lobes cancel out to no area, its convex hull stands in. Allocates: call it when
// the outline changes, not per frame.

#include <vector>

#include "platform/math/vec.h"
#include "platform/physics/collider_shape.h"

// `outline` in either winding; duplicate and collinear points are dropped. `out` is replaced; it
// stays empty for fewer than three distinct points or points all on one line.
void DecomposePolygon(const std::vector<Vec2>& outline, std::vector<ColliderShape>& out);
