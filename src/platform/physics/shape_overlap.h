#pragma once
// Exact overlap tests between Box2D shapes for the queries and for the touching pairs Box2D does not
// track. Unlike b2TestOverlap, a polygon's skin (b2_polygonRadius, which only steadies Box2D's
// contacts) does not count: a circle query or a prop touches a box where the box is drawn.

#include <box2d/b2_math.h>

#include "platform/math/vec.h"

class b2Fixture;
class b2Shape;

bool ShapesOverlap(const b2Shape& a, const b2Transform& placeA, const b2Shape& b, const b2Transform& placeB);
bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b);
// The centre of the overlap of the two fixtures' exact boxes (world units): the contact point
// reported where Box2D gives none (triggers, untracked pairs).
Vec2 OverlapCentre(const b2Fixture& a, const b2Fixture& b);
