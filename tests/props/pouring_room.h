#pragma once
// What the pouring props' tests share: a world on their fixture rooms (tests/data/props/pouring)
// with every game type, a fresh run around each test, and a finger that carries a prop against a
// receiver and stays down, as a player holds a bag against a pot, while the test watches the
// pour frame by frame.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/game_registry.h"
#include "core/item_mover.h"
#include "platform/math/vec.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/script/virtual_pointer.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"
#include "support/game_run.h"

namespace pouring {

// Timings are read to the frame (1/60 s). Each tween or wait of a pour may end a frame late (the
// frame times of a second, summed in floats, fall just short of it), and a move is seen to arrive
// up to a frame early; a pour has at most six steps.
inline constexpr double kFrameSlack = 0.1;
inline constexpr float kNear = 0.02f;     // world units
inline constexpr float kArrived = 1e-4f;  // a move has ended: eased moves come near well before

class Room : public ::testing::Test {
 public:
  void SetUp() override {
    StartNewRun();
    TestWorldOptions o;
    o.assetsDir = PLAYHOUSE_TEST_DATA "/props/pouring";
    o.registerComponents = &RegisterGameComponents;
    tw = std::make_unique<TestWorld>(o);
  }
  void TearDown() override {
    tw.reset();
    StartNewRun();
  }
  // A new run in a new world (for one case of a table).
  void Restart() {
    TearDown();
    SetUp();
  }
  void Open(const std::string& scene) {
    ASSERT_TRUE(tw->LoadScene(scene)) << tw->loadErrors();
    tw->StepFrames(2);
  }

  GameObject* Find(const std::string& path) {
    GameObject* go = tw->Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  template <class T>
  T* Get(const std::string& path) {
    GameObject* go = Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  Vec3 At(const std::string& path) { return Find(path)->transform()->position(); }
  bool Near(const std::string& path, Vec2 p, float within = kNear) {
    const Vec3 at = At(path);
    return std::abs(at.x - p.x) <= within && std::abs(at.y - p.y) <= within;
  }
  double Now() { return tw->world().time().time; }

  // The finger comes down on the object at `path` (which the item mover must lift) and slides it
  // towards `to` in `seconds`, staying down at the end. Returns the game time of the frame in
  // which something took the object from the finger, or −1 when it was still carried at the end.
  double SlideAndHold(const std::string& path, Vec2 to, float seconds = 0.4f) {
    const Vec3 from = At(path);
    GameObject* object = Find(path);
    tw->FingerDown(WorldPoint{from.x, from.y});
    tw->StepFrames(1);
    EXPECT_EQ(ItemMover::selectedItem.Get(), object) << path << " was not lifted";
    double takenAt = -1;
    const int frames = FramesFor(seconds, 1.0f / 60);
    for (int i = 1; i <= frames; ++i) {
      const float f = static_cast<float>(i) / static_cast<float>(frames);
      tw->FingerMoveTo(WorldPoint{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
      tw->StepFrames(1);
      if (takenAt < 0 && ItemMover::selectedItem.Get() != object) takenAt = Now();
    }
    return takenAt;
  }
  void Lift() {
    tw->FingerUp();
    tw->StepFrames(1);
  }
  // Steps frames until `done` holds, at most `limit` seconds of them; the game time of the frame
  // in which it first held, or −1.
  double StepUntil(const std::function<bool()>& done, float limit) {
    const int frames = FramesFor(limit, 1.0f / 60);
    for (int i = 0; i < frames; ++i) {
      tw->StepFrames(1);
      if (done()) return Now();
    }
    return -1;
  }

  std::unique_ptr<TestWorld> tw;
};

}  // namespace pouring
