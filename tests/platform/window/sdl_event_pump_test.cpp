/*
 * Feeds hand-built SDL events to the event pump and checks what comes out on its two sides:
 * touches, buttons and keys in Input, and window or app wishes in WindowRequests. Handle passes an
 * event on at once, but the touch and button state is read after input.BeginFrame(), so the tests
 * step a frame between feeding and checking. One table instead listens through an observer and
 * compares the raw feed without any frame. The last tests cover the URL text helpers and the SDL
 * device services.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/device/sdl_device_services.h"
#include "platform/device/url_text.h"
#include "platform/input/input.h"
#include "platform/window/sdl_event_pump.h"

namespace {

// Builds a touch event with the fixed id 3. SDL gives touch positions as fractions of the window
// from its top left, so 0.25 is a quarter of the way across or down, unlike the mouse helpers,
// which take window points.
SDL_Event Finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 3;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event FingerWithId(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e = Finger(type, x, y);
  e.tfinger.fingerId = id;
  return e;
}

// Mouse positions are in window points from the top left. `which` names the source: 0 here stands
// for a real mouse, while SDL_TOUCH_MOUSEID marks the mouse events SDL makes up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Down(int x, int y, Uint8 button = SDL_BUTTON_LEFT) { return MouseButton(SDL_MOUSEBUTTONDOWN, x, y, 0, button); }
SDL_Event Up(int x, int y, Uint8 button = SDL_BUTTON_LEFT) { return MouseButton(SDL_MOUSEBUTTONUP, x, y, 0, button); }

// `held`: the buttons SDL reports held during the motion.
SDL_Event Motion(int x, int y, Uint32 held = 0, Uint32 which = 0) {
  // `state` is a mask of held buttons, such as SDL_BUTTON_LMASK, and not a button number like the
  // one in a button event.
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.state = held;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

SDL_Event App(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// What the input seam is told, one line per fed event: "finger-down #mouse 200,600".
class FedEvents : public InputObserver {
 public:
  // Turns each fed event into one line as it arrives, so a whole sequence can be compared with a
  // list of strings, order included.
  void OnInputFed(const InputEvent& e) override {
    // Indexed by the value of InputEventKind, so the names must stay in the order of that enum; a
    // kind added or moved there needs the same change here.
    static const char* const kNames[] = {"finger-down", "finger-move", "finger-up", "finger-cancel",
                                         "mouse-button", "mouse-move", "back-key", "focus-lost"};
    std::string line = kNames[static_cast<int>(e.kind)];
    // Relies on the finger kinds coming first in the enum, with FingerCancel the last of them.
    const bool finger = e.kind <= InputEventKind::FingerCancel;
    if (finger)
      line += e.fingerId == SdlEventPump::kMouseFingerId ? " #mouse" : " #" + std::to_string(e.fingerId);
    if (e.kind == InputEventKind::MouseButton) line += e.down ? " down" : " up";
    if (e.kind != InputEventKind::BackKey && e.kind != InputEventKind::FocusLost && e.kind != InputEventKind::FingerCancel) {
      char at[64];
      // %g drops needless zeros, so 200.0 is written as "200" and matches the short form in the
      // expected lines.
      std::snprintf(at, sizeof at, " %g,%g", double(e.pixels.x), double(e.pixels.y));
      line += at;
    }
    lines.push_back(line);
  }
  void OnBeginFrame() override {}
  std::vector<std::string> lines;
};

SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

class SdlEventPumpTest : public ::testing::Test {
 protected:
  // The pump needs both sizes before it can place anything: 1280 / 640 makes each window point two
  // pixels, the factor behind the mouse positions expected below.
  void SetUp() override {
    // A window of 640x360 points drawn at 1280x720 pixels, as on a high-density screen.
    pump.SetOutputSize(1280, 720, 640, 360);
  }
  void Handle(const SDL_Event& e) { pump.Handle(e, input, requests); }
  SdlEventPump pump;
  Input input;
  WindowRequests requests;
};

TEST_F(SdlEventPumpTest, TouchesArriveInPixelsFromTheBottomLeft) {
  Handle(Finger(SDL_FINGERDOWN, 0.25f, 0.25f));
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  const Touch t = input.GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.fingerId, 3);
  // 0.25 × 1280 is 320 across. 0.25 × 720 is 180 down from the top, and counting from the bottom
  // turns that into 720 − 180 = 540.
  EXPECT_FLOAT_EQ(t.position.x, 320);
  EXPECT_FLOAT_EQ(t.position.y, 540);
  Handle(Finger(SDL_FINGERUP, 0.25f, 0.25f));
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlEventPumpTest, TheMouseIsScaledFromWindowPointsAndItsTouchCopiesAreIgnored) {
  Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 60, SDL_TOUCH_MOUSEID));
  input.BeginFrame();
  EXPECT_FALSE(input.GetMouseButton(0)) << "SDL's mouse copy of a touch must not press a second time";

  Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 60));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // The point (100, 60) doubles to (200, 120) in pixels, and 120 from the top is 720 − 120 = 600
  // from the bottom.
  EXPECT_FLOAT_EQ(input.mousePosition().x, 200);
  EXPECT_FLOAT_EQ(input.mousePosition().y, 600);
}

TEST_F(SdlEventPumpTest, KeysAndWindowEvents) {
  Handle(Key(SDLK_ESCAPE));
  input.BeginFrame();
  EXPECT_TRUE(input.backKeyDown());
  Handle(Key(SDLK_AC_BACK));
  input.BeginFrame();
  EXPECT_TRUE(input.backKeyDown()) << "the phone's back button is the same key";

  // These two keys ask something of the window's owner, so they raise flags in the requests during
  // Handle itself and need no BeginFrame before the check.
  Handle(Key(SDLK_F11));
  Handle(Key(SDLK_F5));
  EXPECT_TRUE(requests.toggleFullscreen);
  EXPECT_TRUE(requests.reloadScene);

  // Going to the background mid-touch ends the touch as a release.
  Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
  input.BeginFrame();
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  // One event has two results: the request flag, and a focus-lost fed to the input, which is what
  // ends the touch.
  Handle(background);
  input.BeginFrame();
  EXPECT_TRUE(requests.enteredBackground);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Handle(quit);
  EXPECT_TRUE(requests.quit);
}

// A desktop's ways of taking the window from under a finger end the touch as a release, as the
// phone's background does; a minimised window is in the background until it is restored.
TEST_F(SdlEventPumpTest, MinimisingHidingOrResizingTheWindowEndsTheTouch) {
  struct Case {
    const char* name;
    Uint8 event;
    bool background;
  };
  const Case cases[] = {{"minimised", SDL_WINDOWEVENT_MINIMIZED, true},
                        {"hidden", SDL_WINDOWEVENT_HIDDEN, true},
                        {"resized", SDL_WINDOWEVENT_SIZE_CHANGED, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each row with every flag down, so that the resized row's expected false is not judged
    // against a flag raised by the rows before it.
    requests = WindowRequests{};
    Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    input.BeginFrame();
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = c.event;
    Handle(window);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(requests.enteredBackground, c.background);
    // An ended touch is reported for one frame and then dropped. This frame checks that, and also
    // leaves no touch behind for the next row, which reads touch 0 again.
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
  }
  SDL_Event restored{};
  restored.type = SDL_WINDOWEVENT;
  restored.window.event = SDL_WINDOWEVENT_RESTORED;
  Handle(restored);
  EXPECT_TRUE(requests.enteredForeground);
  EXPECT_TRUE(requests.exposed);
}

// Each row replays SDL events with mouseActsAsFinger on or off and compares the complete feed, so
// an extra event fails as surely as a missing one. The focus and background rows show that the
// held-button mask alone does not make a motion a finger's: the mask still has the left button,
// yet the motion is fed as a mouse move because the finger has already ended.
TEST_F(SdlEventPumpTest, TheLeftButtonBecomesAFingerWhenAskedAndEverythingElseStaysAsItWas) {
  struct Case {
    const char* name;
    bool asFinger;
    std::vector<SDL_Event> events;
    std::vector<std::string> fed;
  };
  const Case cases[] = {
      {"off: the left button is the mouse's button",
       false,
       {Down(100, 60), Motion(110, 60, SDL_BUTTON_LMASK), Up(110, 60)},
       {"mouse-button down 200,600", "mouse-move 220,600", "mouse-button up 220,600"}},
      {"on: down, held motion and up are a finger with the mouse's id",
       true,
       {Down(100, 60), Motion(110, 60, SDL_BUTTON_LMASK), Motion(120, 70, SDL_BUTTON_LMASK), Up(120, 70)},
       {"finger-down #mouse 200,600", "finger-move #mouse 220,600", "finger-move #mouse 240,580",
        "finger-up #mouse 240,580"}},
      {"on: the mouse moving with no button held stays the mouse, before and after a press",
       true,
       {Motion(5, 5), Down(10, 10), Up(10, 10), Motion(20, 20)},
       {"mouse-move 10,710", "finger-down #mouse 20,700", "finger-up #mouse 20,700", "mouse-move 40,680"}},
      {"on: other buttons are ignored as before, and moving with one held is hovering",
       true,
       {Down(10, 10, SDL_BUTTON_RIGHT), Motion(20, 20, SDL_BUTTON_RMASK), Up(20, 20, SDL_BUTTON_RIGHT),
        Down(20, 20, SDL_BUTTON_MIDDLE)},
       {"mouse-move 40,680"}},
      {"on: SDL's mouse copies of a touch are skipped, the touch is not",
       true,
       {Finger(SDL_FINGERDOWN, 0.25f, 0.25f), MouseButton(SDL_MOUSEBUTTONDOWN, 160, 90, SDL_TOUCH_MOUSEID),
        Motion(170, 90, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID), MouseButton(SDL_MOUSEBUTTONUP, 170, 90, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERUP, 0.25f, 0.25f)},
       {"finger-down #3 320,540", "finger-up #3 320,540"}},
      {"on: a touch and the mouse together each keep their own finger",
       true,
       {Finger(SDL_FINGERDOWN, 0.25f, 0.25f), Down(100, 60), Motion(110, 60, SDL_BUTTON_LMASK),
        Finger(SDL_FINGERUP, 0.25f, 0.25f), Up(110, 60)},
       {"finger-down #3 320,540", "finger-down #mouse 200,600", "finger-move #mouse 220,600", "finger-up #3 320,540",
        "finger-up #mouse 220,600"}},
      {"on: losing focus while held ends the finger; the button still held then only hovers",
       true,
       {Down(100, 60), Window(SDL_WINDOWEVENT_FOCUS_LOST), Motion(110, 60, SDL_BUTTON_LMASK), Up(110, 60)},
       {"finger-down #mouse 200,600", "focus-lost", "mouse-move 220,600", "mouse-button up 220,600"}},
      {"on: going to the background while held likewise",
       true,
       {Down(100, 60), App(SDL_APP_WILLENTERBACKGROUND), Motion(110, 60, SDL_BUTTON_LMASK)},
       {"finger-down #mouse 200,600", "focus-lost", "mouse-move 220,600"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pump remembers a press between events, and the last row ends with the button still held,
    // so a shared pump would carry one row's state into the next.
    SdlEventPump fresh;
    fresh.SetOutputSize(1280, 720, 640, 360);
    fresh.mouseActsAsFinger = c.asFinger;
    Input in;
    FedEvents fed;
    in.SetObserver(&fed);
    WindowRequests r;
    // No BeginFrame is needed here, because the observer hears each event while Handle is feeding
    // it.
    for (const SDL_Event& e : c.events) fresh.Handle(e, in, r);
    EXPECT_EQ(fed.lines, c.fed);
  }
}

TEST_F(SdlEventPumpTest, TheMouseFingerIsTheFirstTouchAndDrivesThePrimaryButtonLikeOne) {
  pump.mouseActsAsFinger = true;
  Handle(Down(100, 60));
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, SdlEventPump::kMouseFingerId);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(input.GetMouseButtonDown(0)) << "the UI and the camera read the primary button";
  EXPECT_EQ(input.mousePosition(), Vec2(200, 600));

  Handle(Motion(110, 50, SDL_BUTTON_LMASK));
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // Ten points right and ten points up on the screen, at two pixels a point. SDL's y falls from 60
  // to 50, which is a rise once y counts from the bottom.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(20, 20));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), Vec2(220, 620));

  Handle(Up(110, 50));
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetMouseButtonUp(0));

  // Losing focus mid-press is a release, as it is for a touch, and the later release of the
  // button still held presses and releases nothing.
  Handle(Down(10, 10));
  input.BeginFrame();
  Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  input.BeginFrame();
  // The finger is still listed in the frame that reports its end, so the count is 1 here and falls
  // to 0 only in a later frame.
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  Handle(Motion(30, 30, SDL_BUTTON_LMASK));
  // This release reaches the input as a plain mouse-button up, since the finger is gone. With no
  // press left to end, it must not show as a second button-up.
  Handle(Up(30, 30));
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.mousePosition(), Vec2(60, 660)) << "the mouse hovers on";
}

TEST_F(SdlEventPumpTest, ATouchAndTheMouseFingerTogether) {
  pump.mouseActsAsFinger = true;
  // With one finger at a time (as the rooms play), whichever came first is the only one.
  input.multiTouchEnabled = false;
  Handle(Finger(SDL_FINGERDOWN, 0.25f, 0.25f));
  input.BeginFrame();
  // The mouse finger goes down while the touch holds the only place. It is refused as a whole: its
  // motion and its release must not touch the pointer or the primary button either.
  Handle(Down(100, 60));
  Handle(Motion(110, 60, SDL_BUTTON_LMASK));
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  EXPECT_EQ(input.mousePosition(), Vec2(320, 540)) << "the touch keeps the pointer";
  Handle(Up(110, 60));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButton(0)) << "the mouse's release does not lift the touch's press";
  Handle(Finger(SDL_FINGERUP, 0.25f, 0.25f));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  // Lets the ended touch drop out, so the same contest can start again with the mouse first.
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);

  Handle(Down(100, 60));
  input.BeginFrame();
  Handle(Finger(SDL_FINGERDOWN, 0.25f, 0.25f));
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, SdlEventPump::kMouseFingerId);
  // The refused finger is now the real touch, and its release must be ignored in the same way.
  Handle(Finger(SDL_FINGERUP, 0.25f, 0.25f));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButton(0)) << "the touch's release does not lift the mouse's press";
  Handle(Up(100, 60));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

  // With several fingers both are touches; the first still holds the primary button alone.
  input.BeginFrame();
  // Switched on only after a frame has cleared the mouse finger that just ended, so the touch
  // below takes index 0 and the mouse finger index 1.
  input.multiTouchEnabled = true;
  Handle(FingerWithId(SDL_FINGERDOWN, 0, 0.5f, 0.5f));
  input.BeginFrame();
  Handle(Down(100, 60));
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(1).fingerId, SdlEventPump::kMouseFingerId);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
  Handle(Up(100, 60));
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetMouseButton(0));
  // The pointer stays at the first touch, (0.5 × 1280, 0.5 × 720), and not at the mouse's (200,
  // 600).
  EXPECT_EQ(input.mousePosition(), Vec2(640, 360));
}

TEST(UrlTextTest, ValuesAreEscapedAndOnlyWebAddressesPass) {
  EXPECT_EQ(EscapeUrlComponent("com.playhouse.game"), "com.playhouse.game");
  // Escaping works on UTF-8 bytes, so é becomes the two escapes %C3%A9. The slash is escaped as
  // well, because the text is meant for one component and must not add a path step.
  EXPECT_EQ(EscapeUrlComponent("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
  // An address needs an http or https scheme and no white space: the last two rows start properly
  // and are refused for a space and for a line break.
  const struct { const char* url; bool ok; } cases[] = {
      {"https://store.example/apps/details?id=x", true},
      {"http://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsWebAddress(c.url), c.ok);
  }
}

TEST(SdlDeviceServicesTest, OfflineReadsUnreachableAndQuitIsRecorded) {
  SdlDeviceServices offline(true);
  EXPECT_FALSE(offline.IsNetworkReachable());
  offline.SetScreenSize(800, 600);
  EXPECT_EQ(offline.ScreenWidth(), 800);
  // Quit only records the wish, as the test running on to the next line shows; ending the program
  // is left to whoever reads quitRequested.
  offline.Quit();
  EXPECT_TRUE(offline.quitRequested());
}

}  // namespace
