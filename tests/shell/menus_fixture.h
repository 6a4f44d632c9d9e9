#pragma once
// What the menu, pop-up and settings tests share: a world on the menus' own catalogue
// (tests/data/shell/menus) with the core and shell types, a fresh run of the application, and a
// player's tap on a UI element.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/core_registry.h"
#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"
#include "platform/ui/rect_transform.h"
#include "shell/game_manager.h"
#include "shell/main_menu_manager.h"
#include "shell/rate_us_script.h"
#include "shell/setting_handler.h"
#include "shell/shell_registry.h"

namespace menus_test {

inline void RegisterMenuComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterShellComponents(registry);
}

inline TestWorldOptions Options() {
  TestWorldOptions o;
  o.assetsDir = std::string(PLAYHOUSE_TEST_DATA) + "/shell/menus";
  o.registerComponents = &RegisterMenuComponents;
  return o;
}

// The class-level state a new start of the application begins with (saved preferences aside).
inline void ResetRun() { StartNewRun(); }

// A tap at the centre of the UI element at `path`, as a player's finger.
inline void Press(TestWorld& tw, const std::string& path) {
  GameObject* go = tw.Find(path);
  ASSERT_NE(go, nullptr) << path;
  RectTransform* rect = go->GetComponent<RectTransform>();
  ASSERT_NE(rect, nullptr) << path;
  const Rect r = rect->screenRect();
  tw.Tap(ScreenPoint{r.x + r.width / 2, r.y + r.height / 2});
}

inline bool Shown(TestWorld& tw, const std::string& path) {
  GameObject* go = tw.Find(path);
  return go && go->activeInHierarchy();
}

class MenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRun();
    tw = std::make_unique<TestWorld>(Options());
  }
  void TearDown() override {
    tw.reset();
    ResetRun();
  }
  void Open(const std::string& scene) {
    ASSERT_TRUE(tw->LoadScene(scene)) << tw->loadErrors();
    tw->StepFrames(1);
  }
  std::unique_ptr<TestWorld> tw;
};

}  // namespace menus_test
