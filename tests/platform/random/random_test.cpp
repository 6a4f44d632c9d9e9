#include "platform/random/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// A mix of every kind of draw, so a change in any mapping shows up in the sequence.
std::vector<double> MixedSequence(uint64_t seed) {
  Random::InitState(seed);
  std::vector<double> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(Random::Value());
    out.push_back(Random::Range(-3.0f, 12.5f));
    out.push_back(Random::Range(0, 7));
    out.push_back(Random::Range(-1000, 1000000));
    out.push_back(static_cast<double>(Random::NextUInt32()));
  }
  return out;
}

}  // namespace

TEST(Random, MatchesTheReferencePcg32Sequence) {
  // The published output of PCG32 seeded (42, stream 54): the same on every compiler and library.
  Random::InitState(42);
  const uint32_t want[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
  for (const uint32_t w : want) EXPECT_EQ(Random::NextUInt32(), w);
}

TEST(Random, SameSeedGivesTheSameSequence) {
  const std::vector<double> first = MixedSequence(1234);
  EXPECT_EQ(MixedSequence(1234), first);
  EXPECT_NE(MixedSequence(1235), first);
}

TEST(Random, NeverInitialisedUsesTheDefaultSeed) {
  // The child process runs this test alone from a fresh start, so nothing has seeded the generator.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const uint32_t unseeded = Random::NextUInt32();
        Random::InitState(Random::kDefaultSeed);
        std::exit(Random::NextUInt32() == unseeded ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(Random, IntRangeIsHalfOpenAndReachesEveryValue) {
  struct Case { const char* name; int min; int max; };
  const Case cases[] = {{"small", 3, 8}, {"negative", -2, 2}, {"one value", 5, 6}, {"two values", 0, 2}};
  Random::InitState(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> hits(static_cast<size_t>(c.max - c.min), 0);
    for (int i = 0; i < 2000; ++i) {
      const int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      ++hits[static_cast<size_t>(v - c.min)];
    }
    for (size_t k = 0; k < hits.size(); ++k) EXPECT_GT(hits[k], 0) << "value " << c.min + static_cast<int>(k);
  }
}

TEST(Random, IntRangeWithMaxNotAboveMinReturnsMinWithoutDrawing) {
  Random::InitState(99);
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, -10), 4);
  const uint32_t next = Random::NextUInt32();
  Random::InitState(99);
  EXPECT_EQ(Random::NextUInt32(), next);
}

TEST(Random, IntRangeHandlesTheWidestSpan) {
  Random::InitState(3);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 200; ++i) {
    const int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeStaysWithinAndReachesBothEnds) {
  // With seed 42 both extreme draws come out within the first five million.
  Random::InitState(42);
  bool sawMin = false;
  bool sawMax = false;
  for (int i = 0; i < 8'000'000 && !(sawMin && sawMax); ++i) {
    const float v = Random::Range(-2.5f, 7.5f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 7.5f);
    sawMin |= v == -2.5f;
    sawMax |= v == 7.5f;
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawMax);
}

TEST(Random, FloatRangeBoundsTheWrongWayRoundAreSwapped) {
  struct Case { const char* name; float a; float b; };
  const Case cases[] = {{"swapped", 10.0f, -1.0f}, {"equal", 2.25f, 2.25f}, {"tiny span", 1.0f, 1.0000001f}};
  Random::InitState(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float lo = c.a < c.b ? c.a : c.b;
    const float hi = c.a < c.b ? c.b : c.a;
    for (int i = 0; i < 1000; ++i) {
      const float v = Random::Range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
    }
  }
}

TEST(Random, ValueIsSpreadOverTheUnitInterval) {
  // Catches a mapping that uses too few bits or the wrong ones: ten equal bins each get about a tenth.
  Random::InitState(5);
  int bins[10] = {};
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    ++bins[v >= 1.0f ? 9 : static_cast<int>(v * 10)];
  }
  for (const int count : bins) EXPECT_NEAR(count, draws / 10, draws / 100);
}
