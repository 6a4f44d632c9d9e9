// A pour runs frame by frame (its moves are awaited one frame at a time, water and tea stream
// meanwhile): once under way its frames allocate nothing.

#include <gtest/gtest.h>

#include "props/pouring_room.h"
#include "support/allocation_counter.h"

namespace {

using PourFrames = pouring::Room;

size_t AllocationsOver(TestWorld& tw, float seconds) {
  CountAllocations count;
  tw.StepSeconds(seconds);
  return count.count();
}

TEST_F(PourFrames, ATeapotsFlightTiltAndPourAllocateNothing) {
  Open("kitchen");
  ASSERT_GE(SlideAndHold("Tea Pot", {0.5f, -3.1f}), 0);
  Lift();
  tw->StepSeconds(0.2f);
  EXPECT_EQ(AllocationsOver(*tw, 0.6f), 0u) << "flying to the pouring place";
  tw->StepSeconds(0.4f);
  EXPECT_EQ(AllocationsOver(*tw, 0.8f), 0u) << "tilting";
  tw->StepSeconds(0.4f);
  EXPECT_EQ(AllocationsOver(*tw, 1.0f), 0u) << "pouring, the tea growing";
}

TEST_F(PourFrames, ABucketsShowerAllocatesNothing) {
  Open("garden");
  ASSERT_GE(SlideAndHold("Seed Bag", {1, -2.2f}), 0);
  Lift();
  tw->StepSeconds(4);
  ASSERT_GE(SlideAndHold("Bucket", {1, -2.2f}), 0);
  Lift();
  tw->StepSeconds(1.2f);
  EXPECT_EQ(AllocationsOver(*tw, 0.6f), 0u) << "the water running";
  tw->StepSeconds(0.4f);
  EXPECT_EQ(AllocationsOver(*tw, 1.6f), 0u) << "the water running, the shower heard";
}

}  // namespace
