#include "platform/physics/shape_overlap.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include "platform/physics/physics_units.h"

bool ShapesOverlap(const b2Shape& a, const b2Transform& placeA, const b2Shape& b, const b2Transform& placeB) {
  b2DistanceInput input;
  input.proxyA.Set(&a, 0);
  input.proxyB.Set(&b, 0);
  // Set copied the polygon's skin radius into the proxy; zeroing it leaves the bare outline, while
  // a circle keeps its real radius.
  if (a.GetType() == b2Shape::e_polygon) input.proxyA.m_radius = 0;
  if (b.GetType() == b2Shape::e_polygon) input.proxyB.m_radius = 0;
  input.transformA = placeA;
  input.transformB = placeB;
  input.useRadii = true;
  b2SimplexCache cache;
  // b2Distance reads the cache as a starting guess, so the count must be zero on a first call.
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < 10.0f * b2_epsilon;
}

bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
  return ShapesOverlap(*a.GetShape(), a.GetBody()->GetTransform(), *b.GetShape(), b.GetBody()->GetTransform());
}

Vec2 OverlapCentre(const b2Fixture& a, const b2Fixture& b) {
  b2AABB boxA, boxB;
  a.GetShape()->ComputeAABB(&boxA, a.GetBody()->GetTransform(), 0);
  b.GetShape()->ComputeAABB(&boxB, b.GetBody()->GetTransform(), 0);
  // Boxes spanning x 0 to 2 and 1 to 4 share 1 to 2, centre 1.5; for boxes apart, the result is
  // the middle of the gap.
  const b2Vec2 lower{std::max(boxA.lowerBound.x, boxB.lowerBound.x), std::max(boxA.lowerBound.y, boxB.lowerBound.y)};
  const b2Vec2 upper{std::min(boxA.upperBound.x, boxB.upperBound.x), std::min(boxA.upperBound.y, boxB.upperBound.y)};
  return physics_units::FromBox2D(0.5f * (lower + upper));
}
