// The minimum window size holds the content to its promise: at that size every button of every
// scene the player reaches, and of the "ask a grown-up" panel the game builds when leaving, is a
// touch target, and every button shown sits inside the window. The catalogue's scenes for people
// building the game (the sandbox's fountain buttons are 100 units) are not held to it.

#include "app/minimum_window_size.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "platform/device/headless_device_services.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/world/world.h"
#include "shell/address_opener.h"
#include "shell/scene_names.h"
#include "support/game_run.h"

namespace {

std::string PathOf(const GameObject* go) {
  std::string path = go->name;
  for (const Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

bool InsideAScrollList(const GameObject* go) {
  for (const Transform* t = go->transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<ScrollRect>()) return true;
  return false;
}

// Checks the buttons of what is loaded now; returns how many it checked.
int CheckButtons(const std::string& where, WindowSize window) {
  std::vector<Selectable*> selectables;
  FindObjectsOfType<Selectable>(selectables, /*includeInactive*/ true);
  int checked = 0;
  for (Selectable* s : selectables) {
    // A slider's track and a scroll bar are dragged along their length, and the list beside a
    // scroll bar is dragged too: their thickness is no tap target.
    if (dynamic_cast<Slider*>(s) || dynamic_cast<Scrollbar*>(s)) continue;
    const RectTransform* rt = s->gameObject()->GetComponent<RectTransform>();
    if (!rt) continue;
    ++checked;
    const Rect r = rt->screenRect();
    const std::string name = where + ": " + PathOf(s->gameObject());
    EXPECT_GE(r.width + 0.01f, kTouchTargetPoints) << name;
    EXPECT_GE(r.height + 0.01f, kTouchTargetPoints) << name;
    if (s->gameObject()->activeInHierarchy() && !InsideAScrollList(s->gameObject())) {
      EXPECT_GE(r.xMin(), -0.01f) << name << " is cut by the window's left edge";
      EXPECT_GE(r.yMin(), -0.01f) << name << " is cut by the window's bottom edge";
      EXPECT_LE(r.xMax(), window.width + 0.01f) << name << " is cut by the window's right edge";
      EXPECT_LE(r.yMax(), window.height + 0.01f) << name << " is cut by the window's top edge";
    }
  }
  return checked;
}

TEST(MinimumWindowSize, EveryButtonIsATouchTargetAndInsideTheSmallestWindow) {
  StartNewRun();
  TestWorldOptions options;
  options.registerComponents = &RegisterGameComponents;
  TestWorld tw(options);
  ASSERT_TRUE(tw.world().scenes().LoadProjectSettings());
  const WindowSize window = MinimumWindowSize(tw.world().scenes().settings().designResolution());
  // The number the design notes give, so a change of design resolution or of the rule is seen.
  EXPECT_EQ(window.width, 630);
  EXPECT_EQ(window.height, 472);
  tw.device().SetScreenSize(window.width, window.height);

  int checked = 0;
  std::vector<std::string> scenes = {scene_names::Splash, scene_names::Loading};
  scenes.insert(scenes.end(), std::begin(scene_names::kNumbered), std::end(scene_names::kNumbered));
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(tw.LoadScene(scene)) << tw.loadErrors();
    tw.StepFrames(2);
    checked += CheckButtons(scene, window);
  }
  // The panel that asks a grown-up before an address leaves the game is built in code.
  ASSERT_TRUE(tw.LoadScene(scene_names::MainMenu)) << tw.loadErrors();
  tw.StepFrames(2);
  AddressOpener::Open("https://store.example/apps/details?id=com.playhouse.game");
  tw.StepFrames(2);
  ASSERT_TRUE(AddressOpener::IsAsking());
  checked += CheckButtons("the grown-up panel", window);
  EXPECT_GT(checked, 60) << "the scenes' buttons were found";
  StartNewRun();
}

}  // namespace
