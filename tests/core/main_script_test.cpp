#include "core/main_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_registry.h"
#include "platform/data/component_registry.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/testing/test_world.h"
#include "platform/ui/event_system.h"

namespace {

// A 20 × 10 background centred at (1, 0.5), the hub, and a 200 × 100 pixel button in the
// bottom-left corner of a 1280 × 720 screen (the canvas is laid out for that size).
constexpr const char* kHubScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }] },
    { "name": "Background", "position": [1, 0.5], "scale": [20, 10],
      "components": [{ "type": "SpriteRenderer", "sprite": "hub_camera_tile.svg" }] },
    { "name": "Hub", "components": [{ "type": "MainScript", "bgTransform": "Background", "isTouchEnabled": false }] },
    { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
    { "name": "Canvas", "components": [{ "type": "RectTransform" }, { "type": "Canvas" }],
      "children": [
        { "name": "Button", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "anchoredPosition": [0, 0], "sizeDelta": [200, 100] },
            { "type": "Image", "color": [0.4, 0.6, 0.9, 1] },
            { "type": "Button" } ] } ] }
  ]
})";

constexpr ScreenPoint kOnButton{60, 40};
constexpr ScreenPoint kEmpty{640, 360};

TestWorldOptions HubOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterCoreComponents;
  o.assetsDir = PLAYHOUSE_TEST_DATA "/core/hub_camera";
  return o;
}

// Listens to the hub's three events for the length of a test and writes what it hears as
// "down x y z", "moved", "ended", one entry per event, in order.
struct TouchEventLog {
  TouchEventLog() {
    MainScript::OnMouseDown.Add(this, &TouchEventLog::Down);
    MainScript::OnMouseMoved.Add(this, &TouchEventLog::Moved);
    MainScript::OnMouseEnded.Add(this, &TouchEventLog::Ended);
  }
  ~TouchEventLog() {
    MainScript::OnMouseDown.Remove(this, &TouchEventLog::Down);
    MainScript::OnMouseMoved.Remove(this, &TouchEventLog::Moved);
    MainScript::OnMouseEnded.Remove(this, &TouchEventLog::Ended);
  }
  TouchEventLog(const TouchEventLog&) = delete;
  TouchEventLog& operator=(const TouchEventLog&) = delete;

  void Down(Vec3 p) {
    events.push_back("down " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)) +
                     " " + std::to_string(static_cast<int>(p.z)));
  }
  void Moved() { events.push_back("moved"); }
  void Ended() { events.push_back("ended"); }
  // What arrived since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }

  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

class MainScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tw.LoadSceneJson(kHubScene, "Hub Room"));
    hub = tw.Find("Hub")->GetComponent<MainScript>();
    ASSERT_NE(hub, nullptr);
    tw.StepFrames(1);
  }

  TestWorld tw{HubOptions()};
  MainScript* hub = nullptr;
  TouchEventLog log;
};

TEST_F(MainScriptTest, AFingerOnEmptySpaceBeginsMovesAndEndsButRaisesNothingWhileHeldStill) {
  EXPECT_EQ(MainScript::instance, hub);
  EXPECT_TRUE(hub->isTouchEnabled);  // finger mode whatever the scene configured

  tw.FingerDown(kEmpty);
  tw.StepFrames(1);
  EXPECT_EQ(log.Take(), (Events{"down 640 360 0"}));

  tw.StepFrames(5);  // held still: stationary
  EXPECT_EQ(log.Take(), Events{});

  tw.FingerMoveTo(ScreenPoint{700, 380});
  tw.StepFrames(1);
  tw.FingerMoveTo(ScreenPoint{720, 390});
  tw.StepFrames(2);
  EXPECT_EQ(log.Take(), (Events{"moved", "moved"}));  // one per frame that moved, none for the still one

  tw.FingerUp();
  tw.StepFrames(3);
  EXPECT_EQ(log.Take(), (Events{"ended"}));
}

TEST_F(MainScriptTest, ATouchBeginningOnAButtonRaisesNoBeginButItsMovesAndLiftStillCount) {
  tw.FingerDown(kOnButton);
  tw.StepFrames(1);
  tw.FingerMoveTo(kEmpty);  // slides off the button onto the room
  tw.StepFrames(1);
  tw.FingerUp();
  tw.StepFrames(1);
  EXPECT_EQ(log.Take(), (Events{"moved", "ended"}));

  // The button is selected now; the next touch on the room clears that before the hub reads it.
  tw.Tap(kEmpty);
  EXPECT_EQ(log.Take(), (Events{"down 640 360 0", "ended"}));
}

// Keeps a UI element selected, as a control that holds the selection while it works would: it
// selects the button every frame, after the event system has routed the frame's presses and
// before the hub reads the finger.
class KeepsButtonSelected : public Component {
  PLAYHOUSE_COMPONENT(KeepsButtonSelected)

 public:
  void Update() override {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(GameObject::Find("Canvas/Button"));
  }
};

void RegisterHubAndKeeper(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  registry.Add<KeepsButtonSelected>();
}

TEST(MainScriptSelectionTest, WhileAUiElementIsSelectedAFingerAnywhereRaisesNoBegin) {
  TestWorldOptions o = HubOptions();
  o.registerComponents = &RegisterHubAndKeeper;
  TestWorld tw(o);
  std::string scene = kHubScene;
  const std::string hub = R"({ "name": "Hub")";
  scene.insert(scene.find(hub), R"({ "name": "Keeper", "components": [{ "type": "KeepsButtonSelected" }] },
    )");
  ASSERT_TRUE(tw.LoadSceneJson(scene, "Hub Room")) << tw.loadErrors();
  tw.StepFrames(1);
  TouchEventLog log;
  tw.Tap(kEmpty);
  EXPECT_EQ(log.Take(), Events{"ended"}) << "no begin while the button stays selected, the lift still counts";

  tw.Find("Keeper")->SetActive(false);
  tw.Tap(kEmpty);  // this press clears the selection before the hub reads it
  EXPECT_EQ(log.Take(), (Events{"down 640 360 0", "ended"}));
}

TEST_F(MainScriptTest, OnlyTheFirstFingerIsRead) {
  tw.FingerDown(kEmpty);
  tw.StepFrames(1);
  log.Take();

  tw.input().FingerDown(1, {100, 600});
  tw.StepFrames(1);
  tw.input().FingerMove(1, {200, 600});
  tw.StepFrames(1);
  tw.input().FingerUp(1, {200, 600});
  tw.StepFrames(1);
  EXPECT_EQ(log.Take(), Events{});  // the first finger stayed still all along

  tw.FingerUp();
  tw.StepFrames(1);
  EXPECT_EQ(log.Take(), (Events{"ended"}));
}

TEST_F(MainScriptTest, ACancelledTouchRaisesNoEnd) {
  tw.FingerDown(kEmpty);
  tw.StepFrames(1);
  tw.FingerMoveTo(ScreenPoint{650, 360});
  tw.StepFrames(1);
  tw.FingerCancel();
  tw.StepFrames(3);
  EXPECT_EQ(log.Take(), (Events{"down 640 360 0", "moved"}));
  EXPECT_EQ(tw.input().touchCount(), 0);
}

TEST_F(MainScriptTest, InMouseModeAHeldButtonRaisesMovedEveryFrameAndTheUiGuardAppliesToTheBeginOnly) {
  hub->isTouchEnabled = false;

  tw.MouseDown(kEmpty);
  tw.StepFrames(1);
  tw.StepFrames(3);  // held without moving
  tw.MouseUp();
  tw.StepFrames(1);
  tw.StepFrames(2);  // released: nothing more
  EXPECT_EQ(log.Take(), (Events{"down 640 360 0", "moved", "moved", "moved", "ended"}));

  tw.MouseDown(kOnButton);
  tw.StepFrames(2);
  tw.MouseUp();
  tw.StepFrames(1);
  EXPECT_EQ(log.Take(), (Events{"moved", "ended"}));
}

TEST_F(MainScriptTest, TheBackgroundIsMeasuredEachTimeTheHubBecomesActive) {
  EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 5);
  EXPECT_FLOAT_EQ(MainScript::maxWidthFromCenter, 10);
  EXPECT_FLOAT_EQ(MainScript::bgBounds.center().x, 1);
  EXPECT_FLOAT_EQ(MainScript::bgBounds.center().y, 0.5f);
  EXPECT_FLOAT_EQ(MainScript::bgBounds.extents().x, 10);
  EXPECT_FLOAT_EQ(MainScript::bgBounds.extents().y, 5);

  // The room's background grows while the hub is inactive: the hub publishes the new size when it
  // comes back, not before.
  GameObject* hubObject = tw.Find("Hub");
  hubObject->SetActive(false);
  tw.Find("Background")->transform()->localScale = {30, 12, 1};
  tw.StepFrames(1);
  EXPECT_FLOAT_EQ(MainScript::maxWidthFromCenter, 10);
  hubObject->SetActive(true);
  EXPECT_FLOAT_EQ(MainScript::maxWidthFromCenter, 15);
  EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 6);
  EXPECT_FLOAT_EQ(MainScript::bgBounds.min.x, 1 - 15);

  // Without a background the last measures stand.
  hubObject->SetActive(false);
  hub->bgTransform = nullptr;
  hubObject->SetActive(true);
  EXPECT_FLOAT_EQ(MainScript::maxWidthFromCenter, 15);
  EXPECT_TRUE(tw.log().Contains("MainScript: no background sprite to measure"));
}

TEST_F(MainScriptTest, TheNextRoomsHubTakesOverAsInstance) {
  ASSERT_TRUE(tw.LoadSceneJson(kHubScene, "Next Room"));
  MainScript* nextHub = tw.Find("Hub")->GetComponent<MainScript>();
  ASSERT_NE(nextHub, nullptr);
  EXPECT_EQ(MainScript::instance, nextHub);
  tw.Tap(kEmpty);  // the events outlive the room: the same listeners hear the next room's hub
  EXPECT_EQ(log.Take(), (Events{"down 640 360 0", "ended"}));
}

}  // namespace
