#pragma once
// The one process-wide random generator (`--seed`). PCG32 with our own range mapping, so a seed gives
// the same sequence on every compiler and standard library. Not for security.

#include <cstdint>

class Random {
 public:
  // The seed used when InitState is never called.
  static constexpr uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;

  // Restarts the sequence; the same seed always gives the same sequence.
  static void InitState(uint64_t seed);

  // Closed range [min, max]: both ends can come out. Bounds given the wrong way round are swapped,
  // so the result always lies between the two.
  static float Range(float minInclusive, float maxInclusive);
  // Half-open range [min, max). When max <= min returns min without drawing.
  static int Range(int minInclusive, int maxExclusive);
  // In [0, 1], both ends included; steps of 1 / (2^24 - 1).
  static float Value();

  // The raw next 32 bits of the generator.
  static uint32_t NextUInt32();
};
