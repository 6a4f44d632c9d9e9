#include <gtest/gtest.h>

#include "platform/device/sdl_device_services.h"
#include "platform/device/url_text.h"
#include "platform/input/input.h"
#include "platform/window/sdl_event_pump.h"

namespace {

SDL_Event Finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 3;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

class SdlEventPumpTest : public ::testing::Test {
 protected:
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

  Handle(Key(SDLK_F11));
  Handle(Key(SDLK_F5));
  EXPECT_TRUE(requests.toggleFullscreen);
  EXPECT_TRUE(requests.reloadScene);

  // Going to the background mid-touch ends the touch as a release.
  Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
  input.BeginFrame();
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  Handle(background);
  input.BeginFrame();
  EXPECT_TRUE(requests.enteredBackground);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Handle(quit);
  EXPECT_TRUE(requests.quit);
}

TEST(UrlTextTest, ValuesAreEscapedAndOnlyWebAddressesPass) {
  EXPECT_EQ(EscapeUrlComponent("com.playhouse.game"), "com.playhouse.game");
  EXPECT_EQ(EscapeUrlComponent("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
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
  offline.Quit();
  EXPECT_TRUE(offline.quitRequested());
}

}  // namespace
