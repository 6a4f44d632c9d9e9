/*
 * Checks that a frame system can be taken out of the world while the world is advancing its
 * systems. The removed system must not run, and the one behind it must still get its turn.
 */
#include <gtest/gtest.h>

#include "platform/world/world.h"

namespace {

// Counts its advances and, when told to, takes another system out of the world while advancing.
struct CountingSystem : FrameSystem {
  int advances = 0;
  FrameSystem* removeOnAdvance = nullptr;
  void Advance(float, float) override {
    ++advances;
    if (removeOnAdvance) World::Current().RemoveFrameSystem(removeOnAdvance);
    // Cleared so that the removal is asked for once and later frames only count.
    removeOnAdvance = nullptr;
  }
};

TEST(FrameSystemsTest, ASystemLeavingDuringTheLoopSkipsNoOther) {
  World world;
  CountingSystem first, second, third;
  world.AddFrameSystem(&first);
  world.AddFrameSystem(&second);
  world.AddFrameSystem(&third);
  first.removeOnAdvance = &second;
  world.Frame(1.0f / 60);
  EXPECT_EQ(first.advances, 1);
  EXPECT_EQ(second.advances, 0) << "removed before its turn";
  EXPECT_EQ(third.advances, 1) << "the one after the removed one still runs";
  world.Frame(1.0f / 60);
  EXPECT_EQ(second.advances, 0);
  EXPECT_EQ(third.advances, 2);
}

}  // namespace
