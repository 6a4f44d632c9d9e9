// Ambient life runs every frame of an outdoor room: once warm, its frames allocate nothing. Only
// its events do, seconds apart: creating a car or a cloud, starting a fade, and taking a car or a
// cloud away at the end trigger (a log line, a destroy), so the windows counted here hold none.

#include <gtest/gtest.h>

#include "ambient/car_spawner_script.h"
#include "ambient/cloud_animation.h"
#include "ambient_room.h"
#include "platform/particles/particle_system.h"
#include "support/allocation_counter.h"

namespace {

class AmbientFrames : public ambient_test::Room {
 public:
  size_t AllocationsOver(float seconds) {
    CountAllocations count;
    tw->StepSeconds(seconds);
    return count.count();
  }
};

TEST_F(AmbientFrames, DrivingDriftingFadingAndTurningAllocateNothingOnceWarm) {
  struct Case {
    const char* what;
    const char* fixture;
    float warmUntil;  // seconds
    float counted;    // seconds counted after that
  };
  for (const Case& c : {Case{"cars on the road", "road.json", 1, 3}, Case{"clouds in the sky", "sky.json", 1, 3},
                        Case{"cars and clouds on their way to the end trigger", "road_end.json", 0.2f, 1},
                        Case{"day", "day_night.json", 5, 5}, Case{"night fading in", "day_night.json", 30.5f, 1.2f},
                        Case{"night with stars", "day_night.json", 34, 5}, Case{"wheels", "wheels.json", 1, 2}}) {
    SCOPED_TRACE(c.what);
    Restart();
    Open(c.fixture);
    // One car and one cloud each, made on the first frame: nothing new comes while counting.
    if (GameObject* camera = tw->Find("Main Camera")) {
      if (auto* road = camera->GetComponent<CarSpawnerScript>()) road->minDelay = road->maxDelay = 100;
      if (auto* sky = camera->GetComponent<CloudAnimation>()) sky->minDelay = sky->maxDelay = 100;
    }
    tw->StepSeconds(c.warmUntil);
    EXPECT_EQ(AllocationsOver(c.counted), 0u);
  }
}

}  // namespace
