// A press that lands on the UI belongs to the UI: the collider under a button or a panel is not
// pressed as well.

#include <gtest/gtest.h>

#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/testing/test_world.h"

namespace {

class PressCounter : public Component {
  PLAYHOUSE_COMPONENT(PressCounter)

 public:
  void OnMouseDown() override { ++presses; }
  int presses = 0;
};

void RegisterPressCounter(ComponentRegistry& registry) { registry.Add<PressCounter>(); }

// A 4 × 4 drum in the middle of a 1280 × 720 screen (496..784 × 216..504 px), and a button over its
// lower-left part (500..700 × 220..320 px; the canvas is laid out at 1920 × 1080, scaled by 2/3).
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }] },
    { "name": "Drum", "components": [{ "type": "BoxCollider2D", "size": [4, 4] }, { "type": "PressCounter" }] },
    { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
    { "name": "Canvas", "components": [{ "type": "RectTransform" }, { "type": "Canvas" }],
      "children": [
        { "name": "Button", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "anchoredPosition": [750, 330], "sizeDelta": [300, 150] },
            { "type": "Image" }, { "type": "Button" } ] } ] }
  ]
})";

TEST(PressOverUiTest, TheColliderUnderAButtonIsNotPressedButTheRestOfItIs) {
  TestWorldOptions options;
  options.registerComponents = &RegisterPressCounter;
  TestWorld tw(options);
  ASSERT_TRUE(tw.LoadSceneJson(kScene, "press_over_ui")) << tw.loadErrors();
  tw.StepFrames(1);
  PressCounter* drum = tw.Find("Drum")->GetComponent<PressCounter>();

  tw.Tap(ScreenPoint{560, 260});  // on the button, over the drum
  EXPECT_EQ(drum->presses, 0);
  tw.Click(ScreenPoint{560, 260});
  EXPECT_EQ(drum->presses, 0);
  tw.Tap(ScreenPoint{740, 460});  // the drum alone
  EXPECT_EQ(drum->presses, 1);
}

}  // namespace
