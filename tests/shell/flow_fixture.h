#pragma once
// The scene-flow tests' world: the test catalogue of tests/data/shell/flow (splash, main menu,
// selection, kitchen, the other rooms and the loading screen) with the core's and the shell's
// components, a fresh run's state record, and helpers that step frame by frame and press UI buttons
// where they are drawn.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/core_registry.h"
#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"
#include "shell/game_manager.h"
#include "shell/loading_scene.h"
#include "shell/shell_registry.h"

namespace flow_test {

inline void RegisterFlowComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterShellComponents(registry);
}

inline TestWorldOptions FlowWorldOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterFlowComponents;
  o.assetsDir = PLAYHOUSE_TEST_DATA "/shell/flow";
  return o;
}

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshRun();
    tw = std::make_unique<TestWorld>(FlowWorldOptions());
  }
  void TearDown() override {
    tw.reset();
    FreshRun();
  }
  static void FreshRun() { StartNewRun(); }

  void Open(const std::string& name) { ASSERT_TRUE(tw->LoadScene(name)) << tw->loadErrors(); }
  std::string SceneName() { return tw->world().scenes().activeSceneName(); }
  double GameTime() { return tw->world().time().time; }
  double RealTime() { return tw->world().time().unscaledTime; }

  template <class T>
  T* Get(const std::string& path) {
    GameObject* go = tw->Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // The centre of a UI element as it is laid out now.
  ScreenPoint CentreOf(const std::string& path) {
    auto* rt = Get<RectTransform>(path);
    EXPECT_NE(rt, nullptr) << path;
    if (!rt) return {};
    const Rect r = rt->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Steps single frames until the open scene is `name`, at most `maxSeconds` of real time; the
  // real time when it opened, or -1.
  double StepUntilScene(const std::string& name, float maxSeconds) {
    const double end = RealTime() + maxSeconds;
    while (RealTime() < end) {
      tw->StepFrames(1);
      if (SceneName() == name) return RealTime();
    }
    return -1;
  }

  std::unique_ptr<TestWorld> tw;
};

inline constexpr double kFrame = 1.0 / 60;

}  // namespace flow_test
