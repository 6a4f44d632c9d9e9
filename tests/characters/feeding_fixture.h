#pragma once
// What the feeding and face-detail tests share: a world on their own fixtures
// (tests/data/characters/feeding) with every game component registered, a fresh run around each
// test, and a finger that takes an object where it stands and lets go of it elsewhere.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_registry.h"
#include "platform/math/vec.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"

namespace feeding_test {

inline TestWorldOptions Options() {
  TestWorldOptions o;
  o.assetsDir = std::string(PLAYHOUSE_TEST_DATA) + "/characters/feeding";
  o.registerComponents = &RegisterGameComponents;
  return o;
}

inline std::string PathOf(const Transform* t) {
  if (!t) return "";
  const std::string up = PathOf(t->parent());
  return up.empty() ? t->gameObject()->name : up + "/" + t->gameObject()->name;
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
  // A new run in a new world, set up as the test's own fixture sets up (for one case of a table).
  void Restart() {
    TearDown();
    SetUp();
  }
  // Opens the scene; no frame runs yet, so a test may change it before anything starts.
  void Open(const std::string& scene) { ASSERT_TRUE(tw->LoadScene(scene)) << tw->loadErrors(); }

  GameObject* Find(const std::string& path) {
    GameObject* go = tw->Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  Vec3 At(const std::string& path) { return Find(path)->transform()->position(); }

  // The finger takes the object at `path` where it stands and lets go at `to` (a 0.3 s drag);
  // returns once the item mover has resolved the drop (0.05 s after the release).
  void Carry(const std::string& path, Vec2 to) {
    const Vec3 from = At(path);
    tw->Drag(WorldPoint{from.x, from.y}, WorldPoint{to.x, to.y}, 0.3f);
    tw->StepSeconds(0.1f);
  }

  std::unique_ptr<TestWorld> tw;
};

}  // namespace feeding_test
