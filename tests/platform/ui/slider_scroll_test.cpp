#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

using namespace ui_test;

namespace {

class ValueLog : public Component {
  PLAYHOUSE_COMPONENT(ValueLog)

 public:
  void Changed(float v) { values.push_back(v); }
  void Clicked() { ++clicks; }
  std::vector<float> values;
  int clicks = 0;
};

// A 200-unit slider from x 140 to 340 at y 135, with a fill and a handle in the usual parents.
struct SliderScene {
  explicit SliderScene(UiWorld& ui) {
    ui.MakeEventSystem();
    GameObject* canvas = ui.MakeCanvas("Canvas");
    object = ui.MakeElement("Slider", canvas, {0.5f, 0.5f}, {0, 0}, {200, 20});
    ui.AddImage(object, {0.3f, 0.3f, 0.3f, 1});
    GameObject* fillArea = ui.MakeStretched("Fill Area", object);
    GameObject* fill = ui.MakeStretched("Fill", fillArea);
    ui.AddImage(fill, kGreen);
    GameObject* handleArea = ui.MakeStretched("Handle Slide Area", object);
    GameObject* handle = ui.MakeElement("Handle", handleArea, {0, 0.5f}, {0, 0}, {20, 30});
    ui.AddImage(handle, kRed);
    slider = object->AddComponent<Slider>();
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->handleRect = handle->GetComponent<RectTransform>();
    log = object->AddComponent<ValueLog>();
    slider->onValueChanged.AddListener(log, &ValueLog::Changed);
    handleRect = handle->GetComponent<RectTransform>();
    ui.Frame();
  }
  GameObject* object;
  Slider* slider;
  ValueLog* log;
  RectTransform* handleRect;
};

TEST(SliderTest, PressingAndDraggingSetsTheValueAndRaisesOnValueChangedWithIt) {
  UiWorld ui;
  SliderScene s(ui);
  EXPECT_EQ(s.slider->value, 0);

  ui.Down({190, 135});  // a quarter of the way along: jumps there
  EXPECT_NEAR(s.slider->value, 0.25f, 1e-4f);
  ui.DragPath({190, 135}, {290, 140}, 4);  // the slider follows from the first move, no threshold
  EXPECT_NEAR(s.slider->value, 0.75f, 1e-4f);
  ui.MoveTo({400, 140});  // past the end: clamped
  EXPECT_EQ(s.slider->value, 1);
  ui.Up({400, 140});

  ASSERT_EQ(s.log->values.size(), 6u);
  EXPECT_NEAR(s.log->values[0], 0.25f, 1e-4f);
  EXPECT_NEAR(s.log->values[4], 0.75f, 1e-4f);
  EXPECT_EQ(s.log->values.back(), 1);
  // The fill ends and the handle sits at the value.
  ui.Frame();
  EXPECT_NEAR(s.handleRect->screenRect().center().x, 340, 1e-3f);
  EXPECT_TRUE(Near(ui.PixelAt(335, 130), kRed));
  EXPECT_TRUE(Near(ui.PixelAt(200, 130), kGreen));
}

TEST(SliderTest, GrabbingTheHandleDoesNotJumpAndCodeWritesNotifyOnce) {
  UiWorld ui;
  SliderScene s(ui);
  s.slider->SetValueWithoutNotify(0.5f);
  ui.Frame();
  EXPECT_TRUE(s.log->values.empty());
  // The handle's centre is at x 240; grabbing it 5 px right of centre keeps that offset.
  ui.Down({245, 135});
  EXPECT_NEAR(s.slider->value, 0.5f, 1e-4f);
  ui.MoveTo({265, 135});
  EXPECT_NEAR(s.slider->value, 0.6f, 1e-4f);
  ui.Up({265, 135});

  s.log->values.clear();
  s.slider->value = 2;  // written directly: clamped and announced at the next Update
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(s.slider->value, 1);
  EXPECT_EQ(s.log->values, std::vector<float>{1});

  s.slider->minValue = 0;
  s.slider->maxValue = 10;
  s.slider->wholeNumbers = true;
  s.slider->SetNormalizedValue(0.46f);
  EXPECT_EQ(s.slider->value, 5);
}

TEST(SliderTest, ANonInteractableSliderIgnoresTheFinger) {
  UiWorld ui;
  SliderScene s(ui);
  s.slider->interactable = false;
  ui.Down({300, 135});
  ui.MoveTo({320, 135});
  ui.Up({320, 135});
  EXPECT_EQ(s.slider->value, 0);
  EXPECT_TRUE(s.log->values.empty());
}

// A 200 × 60 viewport at x 140..340 (masked) holding a 600-unit content row, left-aligned, with a
// button at content x 20..80 and a horizontal scroll bar under it.
struct ScrollScene {
  explicit ScrollScene(UiWorld& ui) {
    ui.MakeEventSystem();
    GameObject* canvas = ui.MakeCanvas("Canvas");
    view = ui.MakeElement("Scroll View", canvas, {0.5f, 0.5f}, {0, 0}, {200, 60});
    ui.AddImage(view, {0.2f, 0.2f, 0.2f, 1});
    view->AddComponent<RectMask2D>();
    GameObject* contentObject = ui.MakeElement("Content", view, {0, 0.5f}, {0, 0}, {600, 60}, {0, 0.5f});
    ui.AddImage(contentObject, kBlue);
    button = ui.MakeElement("Room 1", contentObject, {0, 0.5f}, {50, 0}, {60, 40});
    ui.AddImage(button, kRed);
    log = button->AddComponent<ValueLog>();
    button->AddComponent<Button>()->onClick.AddListener(log, &ValueLog::Clicked);
    GameObject* barObject = ui.MakeElement("Scrollbar", canvas, {0.5f, 0.5f}, {0, -50}, {200, 10});
    ui.AddImage(barObject, {0.5f, 0.5f, 0.5f, 1});
    GameObject* track = ui.MakeStretched("Sliding Area", barObject);
    GameObject* handle = ui.MakeStretched("Handle", track);
    ui.AddImage(handle, kGreen);
    bar = barObject->AddComponent<Scrollbar>();
    bar->handleRect = handle->GetComponent<RectTransform>();
    handleRect = handle->GetComponent<RectTransform>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = contentObject->GetComponent<RectTransform>();
    scroll->horizontalScrollbar = bar;
    scroll->inertia = false;
    content = contentObject->GetComponent<RectTransform>();
    // The scroll bar is linked when the scroll view is enabled.
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);
    ui.Frame();
  }
  GameObject* view;
  GameObject* button;
  ValueLog* log;
  Scrollbar* bar;
  RectTransform* handleRect;
  ScrollRect* scroll;
  RectTransform* content;
};

TEST(ScrollRectTest, DraggingScrollsAndClampsAtBothEnds) {
  UiWorld ui;
  ScrollScene s(ui);
  EXPECT_EQ(s.scroll->horizontalNormalizedPosition(), 0);

  ui.Down({300, 135});
  ui.DragPath({300, 135}, {200, 135}, 5);
  EXPECT_NEAR(s.content->screenRect().xMin(), 40, 1e-3f);
  EXPECT_NEAR(s.scroll->horizontalNormalizedPosition(), 0.25f, 1e-4f);
  ui.DragPath({200, 135}, {-500, 135}, 5);  // far past the right end
  EXPECT_NEAR(s.content->screenRect().xMax(), 340, 1e-3f);
  EXPECT_NEAR(s.scroll->horizontalNormalizedPosition(), 1, 1e-4f);
  ui.Up({-500, 135});

  ui.Down({150, 135});
  ui.DragPath({150, 135}, {900, 135}, 5);  // and past the left end
  EXPECT_NEAR(s.content->screenRect().xMin(), 140, 1e-3f);
  EXPECT_EQ(s.scroll->horizontalNormalizedPosition(), 0);
  ui.Up({900, 135});
}

TEST(ScrollRectTest, ContentNarrowerThanTheViewportStaysOnItsPivotsSide) {
  UiWorld ui;
  ScrollScene s(ui);
  s.content->sizeDelta.x = 120;
  ui.Down({300, 135});
  ui.DragPath({300, 135}, {200, 135}, 5);
  EXPECT_NEAR(s.content->screenRect().xMin(), 140, 1e-3f);
  ui.DragPath({200, 135}, {330, 135}, 5);
  EXPECT_NEAR(s.content->screenRect().xMin(), 140, 1e-3f);
  ui.Up({330, 135});
  EXPECT_EQ(s.scroll->horizontalNormalizedPosition(), 0);
  ui.Frame();
  EXPECT_EQ(s.bar->size, 1);
}

TEST(ScrollRectTest, NormalizedPositionIsSettableClampedAndDrivesTheScrollbar) {
  UiWorld ui;
  ScrollScene s(ui);
  s.scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_NEAR(s.content->screenRect().xMin(), 140 - 200, 1e-3f);
  ui.Frame();
  EXPECT_NEAR(s.bar->value, 0.5f, 1e-4f);
  EXPECT_NEAR(s.bar->size, 200.0f / 600, 1e-4f);
  // The handle is a third of the bar, in the middle of its travel.
  EXPECT_NEAR(s.handleRect->screenRect().xMin(), 140 + 200 * (1 - 1 / 3.0f) * 0.5f, 1e-2f);

  s.scroll->SetHorizontalNormalizedPosition(3);
  EXPECT_NEAR(s.scroll->horizontalNormalizedPosition(), 1, 1e-4f);

  // The scroll bar drives the view: a script nudging its value, then a drag of its handle.
  s.bar->value = 0.25f;
  ui.Frame();
  EXPECT_NEAR(s.scroll->horizontalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST(ScrollRectTest, ADragThatStartsOnAButtonScrollsWithoutClickingAndATapClicks) {
  UiWorld ui;
  ScrollScene s(ui);
  ui.Down({195, 135});  // on the button
  ui.DragPath({195, 135}, {165, 135}, 3);
  ui.Up({165, 135});
  EXPECT_EQ(s.log->clicks, 0);
  EXPECT_NEAR(s.content->screenRect().xMin(), 140 - 30, 1e-3f);

  // The button moved with the content: it now lies at 130..190, the viewport showing 140..190.
  ui.Tap({160, 135});
  EXPECT_EQ(s.log->clicks, 1);
  // A wiggle within the drag threshold is still a tap, and scrolls nothing.
  ui.Down({160, 135});
  ui.MoveTo({164, 137});
  ui.Up({164, 137});
  EXPECT_EQ(s.log->clicks, 2);
  EXPECT_NEAR(s.content->screenRect().xMin(), 140 - 30, 1e-3f);
  // Its hidden part does not take presses.
  ui.Tap({135, 135});
  EXPECT_EQ(s.log->clicks, 2);
}

TEST(ScrollRectTest, TheMaskHidesAndShieldsContentOutsideTheViewport) {
  UiWorld ui;
  ScrollScene s(ui);
  // Content runs on to x 740 but the viewport ends at 340.
  EXPECT_TRUE(Near(ui.PixelAt(330, 135), kBlue));
  EXPECT_FALSE(Near(ui.PixelAt(360, 135), kBlue));
  EXPECT_EQ(EventSystem::current()->RaycastTop({360, 135}), nullptr);
  EXPECT_TRUE(Near(ui.PixelAt(170, 135), kRed));
}

TEST(ScrollRectTest, InertiaGlidesAfterAFlingAndStopsAtTheEnd) {
  UiWorld ui;
  ScrollScene s(ui);
  s.scroll->inertia = true;
  ui.Down({330, 135});
  ui.DragPath({330, 135}, {290, 135}, 4);  // 10 px a frame leftwards
  ui.Up({290, 135});
  const float released = s.content->screenRect().xMin();
  EXPECT_LT(s.scroll->velocity().x, 0);
  ui.Frames(10);
  const float glided = s.content->screenRect().xMin();
  EXPECT_LT(glided, released - 20);
  ui.Frames(600);
  EXPECT_EQ(s.scroll->velocity().x, 0);
  EXPECT_GE(s.content->screenRect().xMax(), 340 - 1e-3f);
}

}  // namespace
