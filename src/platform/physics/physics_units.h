#pragma once
// The one place where world units and degrees meet Box2D's metres and radians. A room is about ten
// world units tall and its props about one, inside Box2D's tuned range (0.1 to 10 m), so one world
// unit is one metre; change kMetresPerUnit here, and only here, if that ever stops holding.

#include <box2d/b2_math.h>

#include "platform/math/vec.h"

namespace physics_units {

constexpr float kMetresPerUnit = 1.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// What a collider's or rigid body's length fields take (world units): far beyond any prop, far
// below what overflows inside Box2D once scaled.
constexpr float kLargestLength = 10000.0f;

inline b2Vec2 ToBox2D(Vec2 worldUnits) { return {worldUnits.x * kMetresPerUnit, worldUnits.y * kMetresPerUnit}; }
inline Vec2 FromBox2D(b2Vec2 metres) { return {metres.x / kMetresPerUnit, metres.y / kMetresPerUnit}; }
inline float LengthToBox2D(float worldUnits) { return worldUnits * kMetresPerUnit; }
inline float LengthFromBox2D(float metres) { return metres / kMetresPerUnit; }
// Accelerations and velocities scale like lengths (per second, per second squared).
inline b2Vec2 VelocityToBox2D(Vec2 unitsPerSecond) { return ToBox2D(unitsPerSecond); }
inline Vec2 VelocityFromBox2D(b2Vec2 metresPerSecond) { return FromBox2D(metresPerSecond); }
inline float AngleToBox2D(float degrees) { return degrees * kDegToRad; }
inline float AngleFromBox2D(float radians) { return radians * kRadToDeg; }

}  // namespace physics_units
