/*
 * Loads small scenes from JSON text, then taps and presses points on the test screen to see that a
 * Button or Slider calls the operation its binding names. A binding is a target path, a method
 * name and perhaps an argument text, matched by their index in parallel lists; the receiver
 * publishes its operations under names through Methods and records what arrives. Its type is
 * registered before a scene that uses it is loaded, and a frame runs before the first touch. The
 * last test builds its UI in code instead and counts the allocations of repeated frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log/log_capture.h"
#include "platform/object/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/allocation_counter.h"
#include "ui_fixture.h"

using namespace ui_test;

namespace {

// One operation for each kind of parameter (int, string, float, none), so the tests can see how an
// argument text is converted: "3" reaches Add as 3, "hello" reaches Say unchanged.
class BindingReceiver : public Component {
  PLAYHOUSE_COMPONENT(BindingReceiver)

 public:
  void Methods(MethodVisitor& v) override {
    v("Add", this, &BindingReceiver::Add);
    v("Say", this, &BindingReceiver::Say);
    v("SetVolume", this, &BindingReceiver::SetVolume);
    v("Ping", this, &BindingReceiver::Ping);
  }
  void Add(int n) { total += n; }
  void Say(const std::string& s) { said = s; }
  void SetVolume(float v) {
    volume = v;
    ++volumeCalls;
  }
  void Ping() { ++pings; }

  int total = 0;
  std::string said;
  // Starts at a value that a slider running from 0 to 1 cannot report.
  float volume = -1;
  int volumeCalls = 0;
  int pings = 0;
};

// Bindings by scene path: the receiver's object without "#Type" (its first component is the
// Transform; the receiver on the same object takes the call), with "#Type", and one whose
// operation does not exist. The slider's binding has no argument: it gets the slider's value.
const char* kScene = R"({
  "name": "Binding",
  "objects": [
    { "name": "EventSystem", "components": [ { "type": "EventSystem" } ] },
    { "name": "Receiver", "components": [ { "type": "BindingReceiver" } ] },
    { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 2 } ],
      "children": [
        { "name": "Play", "components": [
            { "type": "RectTransform", "sizeDelta": [100, 50] },
            { "type": "Image", "color": [1, 0, 0, 1] },
            { "type": "Button",
              "onClickTargets": ["Receiver", "Receiver#BindingReceiver", "Receiver", "Canvas/Play"],
              "onClickMethods": ["Add", "Say", "Ping", "Missing"],
              "onClickArguments": ["3", "hello"] } ] },
        { "name": "Volume", "components": [
            { "type": "RectTransform", "anchoredPosition": [0, -80], "sizeDelta": [200, 20] },
            { "type": "Image" },
            { "type": "Slider", "value": 0.5,
              "onValueChangedTargets": ["Receiver"], "onValueChangedMethods": ["SetVolume"] } ] }
      ] }
  ]
})";

TEST(UiSceneBindingTest, ButtonAndSliderBindingsFromASceneFileCallOperationsByName) {
  UiWorld ui;
  // The scene text names this component type, so the registry has to know it before the load.
  ui.world.registry().Add<BindingReceiver>();
  LogCapture log(true);
  // An assertion that ends the test, since the receiver looked up below is dereferenced without a
  // check.
  ASSERT_TRUE(ui.world.scenes().LoadSceneFromString(kScene, "binding"))
      << (ui.world.scenes().lastErrors().empty() ? "" : ui.world.scenes().lastErrors()[0]);
  ui.Frame();
  auto* receiver = GameObject::Find("Receiver")->GetComponent<BindingReceiver>();

  // The middle of the 480 × 270 screen, where Play lies. This single tap runs all four of its
  // bindings.
  ui.Tap({240, 135});
  EXPECT_EQ(receiver->total, 3);
  EXPECT_EQ(receiver->said, "hello");
  EXPECT_EQ(receiver->pings, 1);  // past the end of the argument list: no argument
  EXPECT_TRUE(log.Contains("no component on \"Play\" has an operation named \"Missing\""));
  EXPECT_EQ(receiver->volumeCalls, 0);  // the loaded value is not a change

  ui.Down({290, 55});  // three quarters along the slider (x 140..340 at y 45..65)
  ui.Up({290, 55});
  // Press and release at the same point make one call: the press changes the value from 0.5 to
  // 0.75 and the release changes nothing more.
  EXPECT_EQ(receiver->volumeCalls, 1);
  EXPECT_NEAR(receiver->volume, 0.75f, 1e-4f);
}

// Numbers no int holds: an argument written too large for an int operation, one a float operation
// also hands on as an int, and a slider whose range is far wider than an int.
TEST(UiSceneBindingTest, NumbersBeyondAnIntSaturateInsteadOfWrappingOrWorse) {
  // Add takes an int and SetVolume a float, so the two button arguments test both conversions,
  // while the slider hands its float value to the int operation.
  const char* scene = R"({ "name": "Huge", "objects": [
    { "name": "EventSystem", "components": [ { "type": "EventSystem" } ] },
    { "name": "Receiver", "components": [ { "type": "BindingReceiver" } ] },
    { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
      { "name": "Play", "components": [ { "type": "RectTransform", "sizeDelta": [100, 50] }, { "type": "Image" },
          { "type": "Button", "onClickTargets": ["Receiver", "Receiver"], "onClickMethods": ["Add", "SetVolume"],
            "onClickArguments": ["99999999999", "1e30"] } ] },
      { "name": "Volume", "components": [
          { "type": "RectTransform", "anchoredPosition": [0, -80], "sizeDelta": [200, 20] }, { "type": "Image" },
          { "type": "Slider", "minValue": 0, "maxValue": 1e30, "value": 0,
            "onValueChangedTargets": ["Receiver"], "onValueChangedMethods": ["Add"] } ] } ] } ] })";
  UiWorld ui;
  ui.world.registry().Add<BindingReceiver>();
  LogCapture log(true);
  ASSERT_TRUE(ui.world.scenes().LoadSceneFromString(scene, "huge"))
      << (ui.world.scenes().lastErrors().empty() ? "" : ui.world.scenes().lastErrors()[0]);
  ui.Frame();
  auto* receiver = GameObject::Find("Receiver")->GetComponent<BindingReceiver>();

  ui.Tap({240, 135});
  // 99999999999 is above the largest 32-bit int and arrives as that largest int, 2147483647. The
  // float operation below still receives its 1e30 in full.
  EXPECT_EQ(receiver->total, 2147483647);
  EXPECT_EQ(receiver->volume, 1e30f);

  // Cleared first, because adding anything positive to a total already at the largest int would
  // overflow in the receiver itself.
  receiver->total = 0;
  ui.Down({290, 55});
  ui.Up({290, 55});
  EXPECT_EQ(receiver->total, 2147483647);  // the slider's value, three quarters of 1e30
}

// "Nowhere" matches no object in the scene. The load returns false, and the error gives the field
// and the index of the entry within it, here /onClickTargets/0.
TEST(UiSceneBindingTest, ABadBindingFieldIsALoadError) {
  UiWorld ui;
  LogCapture log(true);
  const std::string bad = R"({ "name": "Bad", "objects": [ { "name": "B", "components": [
      { "type": "RectTransform" }, { "type": "Button", "onClickTargets": ["Nowhere"], "onClickMethods": ["X"] } ] } ] })";
  EXPECT_FALSE(ui.world.scenes().LoadSceneFromString(bad, "bad"));
  ASSERT_FALSE(ui.world.scenes().lastErrors().empty());
  EXPECT_NE(ui.world.scenes().lastErrors()[0].find("/onClickTargets/0"), std::string::npos)
      << ui.world.scenes().lastErrors()[0];
}

// In the scene text "type" selects the component class, so the value for the member Image::type
// comes from the separate key "imageType".
TEST(UiSceneBindingTest, AnImagesDrawModeIsSetByImageTypeSinceTypeNamesTheComponent) {
  UiWorld ui;
  const std::string scene = R"({ "name": "Panel", "objects": [ { "name": "Card", "components": [
      { "type": "RectTransform" }, { "type": "Image", "imageType": "Sliced" } ] } ] })";
  ASSERT_TRUE(ui.world.scenes().LoadSceneFromString(scene, "panel"))
      << (ui.world.scenes().lastErrors().empty() ? "" : ui.world.scenes().lastErrors()[0]);
  EXPECT_EQ(GameObject::Find("Card")->GetComponent<Image>()->type, ImageType::Sliced);
}

// Keeps only the latest number. A receiver that appended to a list could allocate by itself and
// spoil the count in the test below.
class LastValue : public Component {
  PLAYHOUSE_COMPONENT(LastValue)

 public:
  void Set(float v) { value = v; }
  void Methods(MethodVisitor& m) override { m("Set", this, &LastValue::Set); }
  float value = 0;
};

// Layout, hit testing, routing, bindings and drawing of a still UI and of a held, moving finger.
TEST(UiFrameTest, SteadyFramesAllocateNothing) {
  UiWorld ui;
  ui.MakeEventSystem();
  GameObject* canvas = ui.MakeCanvas("Canvas");
  ui.AddImage(ui.MakeStretched("Background", canvas), {0.9f, 0.9f, 1, 1});
  GameObject* title = ui.MakeElement("Title", canvas, {0.5f, 1}, {0, -30}, {300, 40});
  title->AddComponent<Text>()->text = "Pick a room";
  GameObject* sliderObject = ui.MakeElement("Slider", canvas, {0.5f, 0.5f}, {0, 0}, {200, 20});
  ui.AddImage(sliderObject, kRed);
  auto* slider = sliderObject->AddComponent<Slider>();
  auto* last = sliderObject->AddComponent<LastValue>();
  // The slider reaches the same receiver by two routes, a listener added in code and a persistent
  // binding found by the name "Set", so the count covers both. The targets and methods lists must
  // stay equally long, as entries pair up by index.
  slider->onValueChanged.AddListener(last, &LastValue::Set);
  slider->onValueChanged.persistent.targets.push_back(last);
  slider->onValueChanged.persistent.methods.push_back("Set");
  GameObject* buttonObject = ui.MakeElement("Button", canvas, {0.5f, 0}, {0, 40}, {80, 40});
  ui.AddImage(buttonObject, kGreen);
  buttonObject->AddComponent<Button>();

  // Presses at x0, moves one pixel right per step while y alternates between 136 and 135, then
  // lifts and lets three frames pass.
  auto pass = [&](int frames, float x0) {
    ui.Down({x0, 135});
    for (int i = 1; i <= frames; ++i) ui.MoveTo({x0 + i, static_cast<float>(135 + i % 2)});
    ui.Up({x0 + frames, 135});
    ui.Frames(3);
  };
  pass(20, 150);  // warms every buffer
  ui.Tap({240, 60});
  ui.Frames(3);

  // Counting starts only after the same kinds of drag, tap and idle frames have run once. The
  // second drag starts at x 160 instead of 150, so the slider's value really changes while
  // allocations are counted.
  CountAllocations count;
  pass(20, 160);
  ui.Tap({240, 60});
  ui.Frames(10);
  EXPECT_EQ(count.count(), 0u);
  // The drag ends at x 180 on a slider spanning 140 to 340, which is a value of about 0.2.
  EXPECT_GT(last->value, 0.1f);  // the drag did reach the slider
}

}  // namespace
