#pragma once
// What the generator and instrument tests share: a world on their fixtures
// (tests/data/activities/generators) with every game component registered, a fresh run around each
// test, and a finger that taps things where they stand.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/game_registry.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/math/vec.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"

namespace generators_test {

inline constexpr float kNear = 0.03f;  // world units: the finger lands on whole pixels

inline TestWorldOptions Options(const std::string& prefsPath = "") {
  TestWorldOptions o;
  o.assetsDir = std::string(PLAYHOUSE_TEST_DATA) + "/activities/generators";
  o.registerComponents = &RegisterGameComponents;
  o.prefsPath = prefsPath;
  return o;
}

class Room : public ::testing::Test {
 public:
  void SetUp() override { NewRun(); }
  void TearDown() override {
    tw.reset();
    StartNewRun();
  }
  // A new run of the program (in a new world) on the saved preferences in `prefsPath`, or on
  // preferences in memory when empty.
  void NewRun(const std::string& prefsPath = "") {
    tw.reset();
    StartNewRun();
    tw = std::make_unique<TestWorld>(Options(prefsPath));
  }
  // Opens the scene and runs its first frames (Start has run everywhere).
  void Open(const std::string& scene) {
    ASSERT_TRUE(tw->LoadScene(scene)) << tw->loadErrors();
    tw->StepFrames(2);
  }

  GameObject* Find(const std::string& path) {
    GameObject* go = tw->Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  Vec3 At(const GameObject* object) { return object->transform()->position(); }
  Vec3 At(const std::string& path) { return At(Find(path)); }
  // A tap (down, one frame, up, one frame) on the object where it stands.
  void TapOn(const std::string& path) {
    const Vec3 p = At(path);
    tw->Tap(WorldPoint{p.x, p.y});
  }
  int Sounds(const char* clip) { return tw->audio().Count(AudioEvent::OneShot, clip); }

  std::unique_ptr<TestWorld> tw;
};

inline bool Near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear; }

}  // namespace generators_test
