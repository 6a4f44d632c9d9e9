#include "platform/particles/particle_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/random/random.h"

ParticleStart SampleParticleShape(const ParticleShape& shape) {
  const float radius = std::max(shape.radius, 0.0f);
  if (shape.type == ParticleSystemShapeType::Circle) {
    const float turn = Random::Range(0.0f, 360.0f) * kDegToRad;
    const Vec2 way{std::cos(turn), std::sin(turn)};
    // sqrt spreads the points evenly over the disc's area instead of bunching them at the centre.
    const float distance = radius * std::sqrt(Random::Value());
    return {way * distance, way};
  }
  const float side = Random::Range(-1.0f, 1.0f);
  const float tilt = side * std::clamp(shape.angle, 0.0f, 90.0f) * kDegToRad;
  return {{side * radius, 0}, {std::sin(tilt), std::cos(tilt)}};
}
