#pragma once
// What the animated props' tests share: a world on their fixtures (tests/data/activities/
// animated_props) with every game component registered, a fresh run around each test, and a finger
// that taps, holds, or carries an object where it stands.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_registry.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/math/vec.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"

namespace animated_props_test {

constexpr const char* kClick = "sounds/click.wav";  // the sound service's buttonClick

inline TestWorldOptions Options() {
  TestWorldOptions o;
  o.assetsDir = std::string(PLAYHOUSE_TEST_DATA) + "/activities/animated_props";
  o.registerComponents = &RegisterGameComponents;
  return o;
}

class Room : public ::testing::Test {
 public:
  void SetUp() override {
    StartNewRun();
    tw = std::make_unique<TestWorld>(Options());
  }
  void TearDown() override {
    tw.reset();
    StartNewRun();
  }
  // A new run in a new world (for one case of a table); the scene is opened again by the caller.
  void Restart() {
    TearDown();
    SetUp();
  }
  // Opens the scene and runs its first frame.
  void Open(const std::string& scene) {
    ASSERT_TRUE(tw->LoadScene(scene)) << tw->loadErrors();
    tw->StepFrames(1);
  }

  GameObject* Find(const std::string& path) {
    GameObject* go = tw->Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  Vec2 At(const std::string& path, Vec2 offset = {}) {
    const Vec3 p = Find(path)->transform()->position();
    return {p.x + offset.x, p.y + offset.y};
  }
  // A finger taps the object at `path` (at `offset` from its origin); returns once the release has
  // been seen by a frame.
  void TapOn(const std::string& path, Vec2 offset = {}) {
    const Vec2 p = At(path, offset);
    tw->Tap(WorldPoint{p.x, p.y});
  }
  // The finger comes down on it and stays down for a frame.
  void PressOn(const std::string& path, Vec2 offset = {}) {
    const Vec2 p = At(path, offset);
    tw->FingerDown(WorldPoint{p.x, p.y});
    tw->StepFrames(1);
  }
  void Release() {
    tw->FingerUp();
    tw->StepFrames(1);
  }
  // The finger takes what stands at `path` and lets go at `to` (a 0.3 s drag); returns once the
  // item mover has resolved the drop.
  void Carry(const std::string& path, Vec2 to) {
    const Vec2 from = At(path);
    tw->Drag(WorldPoint{from.x, from.y}, WorldPoint{to.x, to.y}, 0.3f);
    tw->StepSeconds(0.1f);
  }

  int OneShots(const char* clip) { return tw->audio().Count(AudioEvent::OneShot, clip); }
  // Game time of the first one-shot of `clip` in the recorder's log; a negative number when none.
  double FirstOneShotTime(const char* clip) {
    for (const AudioRecord& r : tw->audio().records())
      if (r.event == AudioEvent::OneShot && r.clip == clip) return r.time;
    return -1;
  }

  std::unique_ptr<TestWorld> tw;
};

}  // namespace animated_props_test
