#pragma once
// What the ambient tests share: a world on the shipped assets with every game component
// registered, a fresh run around each test, and the fixture scenes of tests/data/ambient opened
// by file.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_registry.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"
#include "support/game_run.h"

namespace ambient_test {

constexpr float kFrame = 1.0f / 60;  // the test world's frame

inline TestWorldOptions Options(float frameSeconds = kFrame) {
  TestWorldOptions o;
  o.frameSeconds = frameSeconds;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

inline std::string Fixture(const std::string& name) { return std::string(PLAYHOUSE_TEST_DATA) + "/ambient/" + name; }

class Room : public ::testing::Test {
 public:
  void SetUp() override { Restart(); }
  void TearDown() override {
    tw.reset();
    StartNewRun();
  }
  // A new run in a new world (for one case of a table, or another frame time).
  void Restart(float frameSeconds = kFrame) {
    tw.reset();
    StartNewRun();
    tw = std::make_unique<TestWorld>(Options(frameSeconds));
  }
  // Opens the fixture; no frame runs yet, so a test may change it before anything starts.
  void Open(const std::string& fixture) { ASSERT_TRUE(tw->LoadScene(Fixture(fixture))) << tw->loadErrors(); }

  GameObject* Find(const std::string& path) {
    GameObject* go = tw->Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  template <class T>
  T* Get(const std::string& path) {
    GameObject* go = Find(path);
    T* component = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(component, nullptr) << path << "#" << T::kTypeName;
    return component;
  }
  double Now() { return tw->world().time().time; }

  std::unique_ptr<TestWorld> tw;
};

}  // namespace ambient_test
