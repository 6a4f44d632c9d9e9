#include "platform/random/random.h"

namespace {

// PCG32 (XSH RR output, 64-bit LCG state). The stream is fixed: the seed chooses the start.
// With stream 54 the sequence matches the published reference generator seeded (seed, 54).
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kStream = 54;
constexpr uint64_t kIncrement = (kStream << 1u) | 1u;

struct Pcg32 {
  uint64_t state = 0;

  constexpr uint32_t Next() {
    const uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
  }

  static constexpr Pcg32 Seeded(uint64_t seed) {
    Pcg32 g;
    g.Next();
    g.state += seed;
    g.Next();
    return g;
  }
};

// Constant-initialised, so it is ready before any static constructor draws from it.
constinit Pcg32 g_generator = Pcg32::Seeded(Random::kDefaultSeed);

}  // namespace

void Random::InitState(uint64_t seed) { g_generator = Pcg32::Seeded(seed); }

uint32_t Random::NextUInt32() { return g_generator.Next(); }

float Random::Value() {
  // 24 bits fit a float's mantissa exactly; the division in double then rounds once, so 0 and 1 are
  // both reachable and the result never leaves [0, 1].
  const uint32_t bits = g_generator.Next() >> 8u;
  return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (minInclusive > maxInclusive) {
    const float swap = minInclusive;
    minInclusive = maxInclusive;
    maxInclusive = swap;
  }
  const double t = Value();
  const double lo = minInclusive;
  const double hi = maxInclusive;
  float result = static_cast<float>(lo + (hi - lo) * t);
  // Rounding to float can land a hair outside the bounds.
  if (result < minInclusive) result = minInclusive;
  if (result > maxInclusive) result = maxInclusive;
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling: drop the lowest (2^32 mod span) raw values so each result is equally likely.
  const uint32_t threshold = (0u - span) % span;
  uint32_t bits = g_generator.Next();
  while (bits < threshold) bits = g_generator.Next();
  return static_cast<int>(static_cast<int64_t>(minInclusive) + bits % span);
}
