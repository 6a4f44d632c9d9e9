// Every shipped scene keeps its promises to the finger: what the pick can take (a collider with a
// SortOrderScript) is either carried (a draggable Interactable) or tapped (an activity), and every
// prop the interaction blocker switches off as a tap prop is one. A prop that is picked and then
// does nothing, or is listed as tappable without an activity, claims what it does not do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_registry.h"
#include "core/activity.h"
#include "core/enable_disable_items.h"
#include "core/interactable.h"
#include "core/sort_order_script.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/project_settings.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"
#include "support/game_run.h"

namespace {

TEST(ShippedTouchablesTest, WhatTheFingerCanPickIsCarriedOrTapped) {
  std::vector<std::string> scenes;
  {
    TestWorldOptions o;
    o.registerComponents = &RegisterGameComponents;
    TestWorld tw(o);
    ASSERT_TRUE(tw.LoadScene("Splash")) << tw.loadErrors();  // the catalogue comes with the first scene
    for (const SceneEntry& entry : tw.world().scenes().settings().scenes()) scenes.push_back(entry.name);
  }
  ASSERT_FALSE(scenes.empty());
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    StartNewRun();
    TestWorldOptions o;
    o.registerComponents = &RegisterGameComponents;
    TestWorld tw(o);
    ASSERT_TRUE(tw.LoadScene(scene)) << tw.loadErrors();
    tw.StepFrames(1);

    std::vector<SortOrderScript*> pickable;
    FindObjectsOfType<SortOrderScript>(pickable, true);
    for (const SortOrderScript* order : pickable) {
      const GameObject& object = *order->gameObject();
      if (!object.GetComponent<Collider2D>()) continue;
      const bool carried = object.GetComponent<Interactable>() != nullptr;
      const bool tapped = FindActivityToStart(object).activity != nullptr;
      EXPECT_TRUE(carried || tapped) << object.name << " is picked by a touch and then does nothing";
    }

    std::vector<EnableDisableItems*> blockers;
    FindObjectsOfType<EnableDisableItems>(blockers, true);
    for (const EnableDisableItems* blocker : blockers) {
      for (const Ref<GameObject>& ref : blocker->tapObject) {
        const GameObject* prop = ref.Get();
        ASSERT_NE(prop, nullptr);
        EXPECT_NE(FindActivityToStart(*prop).activity, nullptr) << prop->name << " is listed as a tap prop without one";
      }
    }
  }
  StartNewRun();
}

}  // namespace
