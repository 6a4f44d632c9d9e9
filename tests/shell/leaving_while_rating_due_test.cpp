// Leaving a room on a start where the rating pop-up is due: the pop-up waits 1.55 s of game time
// and dims for 0.5 s before it stops the game, and a way out takes 0.8 s of game time and then the
// fade. Whenever the child leaves, the next scenes must run at full speed.

#include <gtest/gtest.h>

#include <string>

#include "flow_fixture.h"
#include "platform/device/headless_device_services.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "shell/rate_us_script.h"

namespace flow_test {
namespace {

// A counting room: the return button (drawn over the dimming layer, so it can still be pressed
// while the pop-up dims the room), a settings panel whose home button leads to the main menu, the
// rating pop-up with its dimming layer, a toy the blocker switches off, a GameManager and a fader.
constexpr const char* kRoom = "4-Lounge";
constexpr const char* kRoomScene = R"({ "objects": [
  { "name": "GameManager", "components": [{ "type": "GameManager" }] },
  { "name": "Blocker", "components": [{ "type": "EnableDisableItems", "buttons": ["Canvas/Toy"] }] },
  { "name": "Fader", "components": [{ "type": "ScreenFader", "FadingTexture": "sprites/black.svg" }] },
  { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
  { "name": "RateUs", "components": [
      { "type": "RateUsScript", "blackTexture": "Canvas/Black#Image", "rateUsPopUp": "Canvas/RatePopUp",
        "isCounterBased": true, "rateUsLink": "org.example.lounge", "hasCharacterButton": false } ] },
  { "name": "Canvas", "components": [{ "type": "RectTransform" }, { "type": "Canvas" }],
    "children": [
      { "name": "Toy", "components": [
          { "type": "RectTransform", "sizeDelta": [120, 120] }, { "type": "Image" }, { "type": "Button" } ] },
      { "name": "Black", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "Image", "color": [1, 1, 1, 0], "raycastTarget": false } ] },
      { "name": "Back", "components": [
          { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
            "anchoredPosition": [20, -20], "sizeDelta": [100, 80] },
          { "type": "Image" },
          { "type": "Button", "onClickTargets": ["Canvas/Back"], "onClickMethods": ["GotoSelection"] },
          { "type": "ExitButtonHandler" } ] },
      { "name": "SettingsButton", "components": [
          { "type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
            "anchoredPosition": [-20, -20], "sizeDelta": [100, 80] },
          { "type": "Image" },
          { "type": "Button", "onClickTargets": ["Canvas/Settings#SettingScript"],
            "onClickMethods": ["SettingButtonPressed"] } ] },
      { "name": "RatePopUp", "active": false, "components": [{ "type": "RectTransform" }],
        "children": [
          { "name": "Later", "components": [
              { "type": "RectTransform", "sizeDelta": [160, 80] }, { "type": "Image" },
              { "type": "Button", "onClickTargets": ["RateUs#RateUsScript"],
                "onClickMethods": ["WillRateUsLaterButton"] } ] } ] },
      { "name": "Settings", "components": [
          { "type": "RectTransform", "sizeDelta": [800, 500] },
          { "type": "SettingScript", "crossButton": "Canvas/Settings/Cross", "homeButton": "Canvas/Settings/Home" } ],
        "children": [
          { "name": "Home", "components": [
              { "type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [120, 80] },
              { "type": "Image" },
              { "type": "Button", "onClickTargets": ["Canvas/Settings#SettingScript"],
                "onClickMethods": ["HomeButtonPressed"] } ] },
          { "name": "Cross", "components": [
              { "type": "RectTransform", "anchoredPosition": [350, 200], "sizeDelta": [80, 80] },
              { "type": "Image" },
              { "type": "Button", "onClickTargets": ["Canvas/Settings#SettingScript"],
                "onClickMethods": ["SettingButtonPressed"] } ] } ] } ] } ] })";

class LeavingWhileRatingDueTest : public FlowTest {
 protected:
  void OpenRoom() {
    ASSERT_TRUE(tw->LoadSceneJson(kRoomScene, kRoom)) << tw->loadErrors();
    tw->StepFrames(1);  // the room's starts
  }
  bool PopUpShown() {
    GameObject* popUp = tw->Find("Canvas/RatePopUp");
    return popUp && popUp->activeInHierarchy();
  }
};

TEST_F(LeavingWhileRatingDueTest, TheNextScenesRunAtFullSpeedAndThePopUpComesAtTheNextStart) {
  struct Case {
    const char* name;
    float pressAt;  // seconds after the room opened: the return button, or the settings button
    bool viaHome;   // the settings' home button, half a second after the panel opened
    const char* destination;
  };
  // Return at 0.5 s or 1.0 s: the pop-up would stop the game during the fade; at 1.4 s, during the
  // button's moment; at 1.8 s the room is already dimming. Home: the open panel holds game time, so
  // the pop-up's wait runs out during the way out.
  const Case cases[] = {
      {"return at 0.5 s", 0.5f, false, "1-Selection"},
      {"return at 1.0 s", 1.0f, false, "1-Selection"},
      {"return at 1.4 s", 1.4f, false, "1-Selection"},
      {"return at 1.8 s, while dimming", 1.8f, false, "1-Selection"},
      {"settings at 0.8 s, then home", 0.8f, true, "0-Main Menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun();
    Time::SetTimeScale(1);
    tw->device().SetNetworkReachable(true);
    for (int start = 1; start <= 3; ++start) {
      OpenRoom();
      tw->StepSeconds(2.2f);
      ASSERT_FALSE(PopUpShown()) << "start " << start << " counts";
    }
    ASSERT_EQ(RateUsScript::iterationCounter, 0);

    OpenRoom();  // the fourth start: due
    if (c.viaHome) {
      tw->StepSeconds(c.pressAt);
      tw->Tap(CentreOf("Canvas/SettingsButton"));
      ASSERT_EQ(Time::timeScale(), 0.0f) << "the panel is open";
      tw->StepSeconds(0.5f);
      tw->Tap(CentreOf("Canvas/Settings/Home"));
    } else {
      tw->StepSeconds(c.pressAt);
      tw->Tap(CentreOf("Canvas/Back"));
    }
    ASSERT_EQ(SceneName(), kRoom) << "the button's moment first";

    // A stuck case goes on to the next one: each shows its own failure.
    const bool loading = StepUntilScene("LoadingScene", 3) >= 0;
    EXPECT_TRUE(loading) << "still in " << SceneName() << (PopUpShown() ? ", the pop-up up" : "");
    if (!loading) continue;
    EXPECT_EQ(Time::timeScale(), 1.0f);
    const bool arrived = StepUntilScene(c.destination, 6) >= 0;
    EXPECT_TRUE(arrived) << "the loading screen stood still";
    if (!arrived) continue;
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameManager::gamePaused);
    EXPECT_EQ(RateUsScript::iterationCounter, 0) << "not offered: still due";

    OpenRoom();
    tw->StepSeconds(2.2f);
    EXPECT_TRUE(PopUpShown()) << "offered at the next counting start";
    EXPECT_EQ(Time::timeScale(), 0.0f);
  }
}

}  // namespace
}  // namespace flow_test
