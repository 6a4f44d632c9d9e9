#pragma once
// A fresh run of the game on the shipped content for each test, and the few things a test does to
// its scenes as a player would: open one, tap a UI element, see whether something shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_registry.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"
#include "support/game_run.h"

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartNewRun();
    TestWorldOptions o;
    o.registerComponents = &RegisterGameComponents;
    tw = std::make_unique<TestWorld>(o);
  }
  void TearDown() override {
    tw.reset();
    StartNewRun();
  }

  // Opens `scene` and runs its first `frames` frames.
  void Open(const std::string& scene, int frames = 1) {
    ASSERT_TRUE(tw->LoadScene(scene)) << tw->loadErrors();
    tw->StepFrames(frames);
  }
  // A finger's tap at the centre of the UI element at `path`.
  void Press(const std::string& path) {
    GameObject* go = tw->Find(path);
    ASSERT_NE(go, nullptr) << path;
    const Rect r = go->GetComponent<RectTransform>()->screenRect();
    tw->Tap(ScreenPoint{r.x + r.width / 2, r.y + r.height / 2});
  }
  bool Shown(const std::string& path) {
    GameObject* go = tw->Find(path);
    return go && go->activeInHierarchy();
  }
  std::string SceneName() { return tw->world().scenes().activeSceneName(); }

  std::unique_ptr<TestWorld> tw;
};
