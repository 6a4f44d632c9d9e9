#pragma once
// Picks where a new particle starts and which way it flies, for a particle system's shape module.
// Draws from the engine's Random, so a seeded run emits the same particles every time.

#include "platform/math/vec.h"
#include "platform/particles/particle_modes.h"

struct ParticleShape {
  ParticleSystemShapeType type = ParticleSystemShapeType::Cone;
  float radius = 1;   // world units
  float angle = 25;   // degrees either side of the cone's axis; clamped to 0..90
};

struct ParticleStart {
  Vec2 position;   // world units in the system's frame (before its rotation)
  Vec2 direction;  // unit length, same frame
};

// Circle: a uniform point of the disc, flying away from the centre (a random way from the centre
// itself). Cone: a point of the base segment from (-radius, 0) to (radius, 0), flying up the y axis
// tilted towards its side in proportion to its distance from the middle, so the flow widens like
// a real cone and every direction lies within `angle` of the axis.
ParticleStart SampleParticleShape(const ParticleShape& shape);
