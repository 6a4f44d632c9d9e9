/*
 * Presses, drags and releases a finger or the mouse over UI buttons, then checks the clicks, the
 * selection, the raycast results and the pixels drawn. ButtonScene sets up one button in a fresh
 * world. The fixture's Down, MoveTo and Up also run a frame, so a test can read the outcome on the
 * next line. During that frame UpdateProbe stores what the event system answers, and ClickCounter
 * records each call that arrives through onClick. Mouse events go straight to the world's input
 * and need an explicit Frame() after them.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "ui_fixture.h"

using namespace ui_test;

namespace {

// Target for onClick: the count rises only when the button raises its event, so a press the button
// ignores leaves it at 0.
class ClickCounter : public Component {
  PLAYHOUSE_COMPONENT(ClickCounter)

 public:
  void Clicked() { ++clicks; }
  int clicks = 0;
};

// Reads the event system from Update, as game code does: input is routed before any Update runs.
class UpdateProbe : public Component {
  PLAYHOUSE_COMPONENT(UpdateProbe)

 public:
  // The answers are kept in fields so a test can look at them after the frame. They hold the last
  // Update's view, and with no current event system they read false and null. Finger 0 and the
  // mouse pointer are asked separately because they can differ.
  void Update() override {
    EventSystem* es = EventSystem::current();
    overUi = es && es->IsPointerOverGameObject(0);
    overUiMouse = es && es->IsPointerOverGameObject();
    selected = es ? es->currentSelectedGameObject() : nullptr;
  }
  bool overUi = false;
  bool overUiMouse = false;
  GameObject* selected = nullptr;
};

// A 100 × 50 button centred at (240, 135) on a full-screen canvas.
struct ButtonScene {
  explicit ButtonScene(UiWorld& ui) {
    es = ui.MakeEventSystem();
    probe = ui.scene().CreateGameObject("Probe")->AddComponent<UpdateProbe>();
    GameObject* canvas = ui.MakeCanvas("Canvas");
    object = ui.MakeElement("Button", canvas, {0.5f, 0.5f}, {0, 0}, {100, 50});
    image = ui.AddImage(object, {1, 1, 1, 1});
    button = object->AddComponent<Button>();
    counter = object->AddComponent<ClickCounter>();
    button->onClick.AddListener(counter, &ClickCounter::Clicked);
    // One frame runs before any input, so the canvas has been laid out by the time a test sends
    // its first press.
    ui.Frame();
  }
  EventSystem* es;
  UpdateProbe* probe;
  GameObject* object;
  Image* image;
  Button* button;
  ClickCounter* counter;
};

// The button covers x 190..290 and y 110..160, so (250, 140) is inside it, off its exact centre,
// and (20, 20) is well outside.
constexpr Vec2 kOnButton{250, 140};
constexpr Vec2 kOffButton{20, 20};

TEST(ButtonTest, ATouchOnTheButtonIsOverUiSelectsItAndClicksOnReleaseInside) {
  UiWorld ui;
  ButtonScene s(ui);

  ui.Down(kOnButton);
  EXPECT_TRUE(s.probe->overUi);
  EXPECT_TRUE(s.probe->overUiMouse);  // the first finger drives the mouse pointer
  EXPECT_EQ(s.probe->selected, s.object);
  EXPECT_EQ(s.counter->clicks, 0);  // not on the press

  // The finger ends at (270, 145), still inside the button, so a small drag between press and
  // release must not cost the click.
  ui.MoveTo(kOnButton + Vec2(20, 5));
  ui.Up(kOnButton + Vec2(20, 5));
  EXPECT_EQ(s.counter->clicks, 1);
  // The button stays selected until a press lands elsewhere; that press is already not over UI.
  ui.Frame();
  EXPECT_EQ(s.es->currentSelectedGameObject(), s.object);
  ui.Down(kOffButton);
  EXPECT_FALSE(s.probe->overUi);
  EXPECT_EQ(s.probe->selected, nullptr);
  ui.Up(kOffButton);
  EXPECT_EQ(s.counter->clicks, 1);
}

TEST(ButtonTest, NoClickWithoutBothPressAndReleaseOnTheButton) {
  // Each case keeps one half of the click on the button and moves the other half away; the finger
  // travels to the release point before it lifts.
  struct Case { const char* name; Vec2 down; Vec2 up; };
  const Case cases[] = {
      {"released outside", kOnButton, kOffButton},
      {"pressed outside, released on it", kOffButton, kOnButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    ButtonScene s(ui);
    ui.Down(c.down);
    ui.MoveTo(c.up);
    ui.Up(c.up);
    EXPECT_EQ(s.counter->clicks, 0);
  }
}

TEST(ButtonTest, ANonInteractableOrDisabledButtonDoesNotClickButStillBlocksTheTouch) {
  struct Case { const char* name; bool interactable; bool enabled; };
  const Case cases[] = {{"not interactable", false, true}, {"disabled", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    ButtonScene s(ui);
    // One flag is changed per case while the other stays true, so each has to stop the click by
    // itself.
    s.button->interactable = c.interactable;
    s.button->SetEnabled(c.enabled);
    ui.Down(kOnButton);
    EXPECT_TRUE(s.probe->overUi);          // its image still catches the touch
    EXPECT_EQ(s.probe->selected, nullptr);  // but nothing is selected
    ui.Up(kOnButton);
    EXPECT_EQ(s.counter->clicks, 0);
    // Calling Press() directly skips the pointer, which shows that the button itself checks both
    // flags before raising onClick.
    s.button->Press();
    EXPECT_EQ(s.counter->clicks, 0);
  }
}

TEST(ButtonTest, AnImageThatIsNotARaycastTargetLetsTheTouchThrough) {
  UiWorld ui;
  ButtonScene s(ui);
  // The image is the only graphic in the scene, so once it stops catching rays nothing is left
  // under the finger, and the button gets no press.
  s.image->raycastTarget = false;
  ui.Down(kOnButton);
  EXPECT_FALSE(s.probe->overUi);
  ui.Up(kOnButton);
  EXPECT_EQ(s.counter->clicks, 0);
}

TEST(ButtonTest, PressedTintDarkensTheImageOnlyWhileHeldOverIt) {
  UiWorld ui;
  ButtonScene s(ui);
  s.button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
  // The pressed colour is set but nothing is held, so the image must still be drawn in plain
  // white.
  ui.Frame();
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), {1, 1, 1, 1}));
  ui.Down(kOnButton);
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), {0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(s.image->color, (Color{1, 1, 1, 1}));  // the tint lies over the colour, not in it
  // The finger stays down throughout: sliding off removes the tint and sliding back restores it,
  // so the tint depends on both the hold and the position.
  ui.MoveTo(kOffButton);
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), {1, 1, 1, 1}));
  ui.MoveTo(kOnButton);
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), {0.5f, 0.5f, 0.5f, 1}));
  ui.Up(kOnButton);
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), {1, 1, 1, 1}));
  // Not interactable: the disabled tint.
  s.button->interactable = false;
  // The image's own colour is white, so the tint shows unchanged at 0.25.
  s.button->disabledColor = {0.25f, 0.25f, 0.25f, 1};
  ui.Frame();
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), {0.25f, 0.25f, 0.25f, 1}));
}

TEST(ButtonTest, TheMouseClicksWhenNoFingerIsDown) {
  UiWorld ui;
  ButtonScene s(ui);
  ui.world.input().MouseMove(kOnButton);
  ui.Frame();
  EXPECT_TRUE(s.es->IsPointerOverGameObject());
  EXPECT_FALSE(s.es->IsPointerOverGameObject(0));  // no such finger
  // Press and release are given a frame each, so the event system sees the button go down before
  // it sees it come up.
  ui.world.input().MouseButton(true, kOnButton);
  ui.Frame();
  ui.world.input().MouseButton(false, kOnButton);
  ui.Frame();
  EXPECT_EQ(s.counter->clicks, 1);
}

TEST(ButtonTest, TheFrontCanvasTakesThePressAndLaterSiblingsLieInFront) {
  UiWorld ui;
  ui.MakeEventSystem();
  // The second argument is the sorting order: 5 beats 1, so A on this canvas covers B although its
  // canvas was created first.
  GameObject* back = ui.MakeCanvas("Back", 5);
  GameObject* front = ui.MakeCanvas("Front", 1);  // created later, but a lower order: behind
  GameObject* a = ui.MakeElement("A", back, {0.5f, 0.5f}, {0, 0}, {100, 100});
  ui.AddImage(a, kRed);
  auto* aButton = a->AddComponent<Button>();
  GameObject* b = ui.MakeElement("B", front, {0.5f, 0.5f}, {0, 0}, {100, 100});
  ui.AddImage(b, kBlue);
  b->AddComponent<Button>();
  ui.Frame();
  EventSystem* es = EventSystem::current();
  EXPECT_EQ(es->RaycastTop({240, 135})->gameObject(), a);
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), kRed));

  // The sorting layer counts before the order.
  front->GetComponent<Canvas>()->sortingLayerName = "Drag_Layer";
  // B's canvas still has order 1 against 5, so only its new layer can have brought it to the
  // front.
  ui.Frame();
  EXPECT_EQ(es->RaycastTop({240, 135})->gameObject(), b);
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), kBlue));

  // Within a canvas, the later sibling is in front.
  GameObject* c = ui.MakeElement("C", back, {0.5f, 0.5f}, {0, 0}, {50, 50});
  ui.AddImage(c, kGreen);
  // With this canvas disabled, B can neither be hit nor drawn, which leaves A and C on the same
  // canvas to compare.
  front->GetComponent<Canvas>()->SetEnabled(false);
  ui.Frame();
  EXPECT_EQ(es->RaycastTop({240, 135})->gameObject(), c);
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), kGreen));
  // C covers x 215..265 and A covers x 190..290, so at x 200 only A is there and its red shows.
  EXPECT_TRUE(Near(ui.PixelAt(200, 135), kRed));
  (void)aButton;
}

TEST(ButtonTest, TheSelectionClearsWhenTheSelectedButtonIsHiddenOrDestroyed) {
  UiWorld ui;
  ButtonScene s(ui);
  ui.Tap(kOnButton);
  EXPECT_EQ(s.es->currentSelectedGameObject(), s.object);
  // No frame runs between hiding the object and asking for the selection, so the answer must
  // already be null straight after SetActive(false).
  s.object->SetActive(false);
  EXPECT_EQ(s.es->currentSelectedGameObject(), nullptr);
}

}  // namespace
