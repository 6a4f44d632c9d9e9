/*
 * Drives three pop-ups by taps, back-key presses and stepped time: the question before leaving,
 * the request to rate, and the consent panel. A fixture for each builds on the shared menu world
 * and opens the scene its tests need. Saved preferences decide whether a pop-up is due, and
 * class-level state such as `RateUsScript::iterationCounter`, `gamePaused` and the time scale
 * carries over between scene loads, so tests set it before opening a scene. Results are read from
 * object visibility, preferences, recorded ad and audio calls, and opened addresses.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/character_bar_link.h"
#include "core/pref_keys.h"
#include "menus_fixture.h"
#include "platform/ads/recording_ad_layer.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/device/headless_device_services.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/project_settings.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/world/world.h"
#include "shell/address_opener.h"
#include "shell/grown_up_gate.h"
#include "shell/grown_up_gate_hold_button.h"

namespace {

using menus_test::MenusTest;
using menus_test::Press;
using menus_test::ResetRun;
using menus_test::Shown;

constexpr const char* kMenu = "0-Main Menu";
constexpr const char* kKitchen = "2-Kitchen";

// ---- The exit pop-up -------------------------------------------------------------------------

class ExitPopUpTest : public MenusTest {
 protected:
  // The order matters: the base creates the world that holds the preferences, and the menu reads
  // AdsPopUp while it starts.
  void SetUp() override {
    MenusTest::SetUp();
    tw->prefs().SetInt(pref_keys::AdsPopUp, 1);  // not the first launch: the back key is armed
    Open(kMenu);
  }
  // Asks IsInteractable and not the enabled flag, because the pop-up blocks the menu's buttons
  // without having to disable each one.
  bool Pressable(const std::string& path) { return tw->Find(path)->GetComponent<Button>()->IsInteractable(); }
  // Steps one frame after the key, since the key is answered during a frame.
  void Back() {
    tw->BackKey();
    tw->StepFrames(1);
  }
};

TEST_F(ExitPopUpTest, TheBackKeyOpensItOnceAndBlocksTheMenu) {
  ASSERT_FALSE(Shown(*tw, "Canvas/ExitPopBg")) << "hidden when the scene starts";
  Back();
  EXPECT_TRUE(Shown(*tw, "Canvas/ExitPopBg"));
  EXPECT_TRUE(Shown(*tw, "Canvas/Black"));
  EXPECT_FALSE(Pressable("Canvas/Play")) << "the interaction blocker holds the menu";
  // The matching line has to be taken out of the log here; otherwise the check after the second
  // key press would find it again.
  EXPECT_TRUE(tw->log().ConsumeContaining("Exit Button Pressed"));

  Back();
  EXPECT_FALSE(tw->log().ConsumeContaining("Exit Button Pressed")) << "already shown: the back key does nothing";
  EXPECT_TRUE(Shown(*tw, "Canvas/ExitPopBg"));
}

TEST_F(ExitPopUpTest, NoClosesItWithAClickAndUnblocksTheMenu) {
  Back();
  Press(*tw, "Canvas/ExitPopBg/No");
  EXPECT_FALSE(Shown(*tw, "Canvas/ExitPopBg"));
  EXPECT_FALSE(Shown(*tw, "Canvas/Black"));
  EXPECT_TRUE(Pressable("Canvas/Play"));
  // Exactly one click: the back key that opened the pop-up adds none, and the button plays it
  // once.
  EXPECT_EQ(tw->audio().Count(AudioEvent::OneShot, "sounds/tap.wav"), 1);
  EXPECT_FALSE(tw->device().QuitRequested());

  Back();
  EXPECT_TRUE(Shown(*tw, "Canvas/ExitPopBg")) << "and the back key opens it again";
}

TEST_F(ExitPopUpTest, YesQuitsWithAClick) {
  Back();
  Press(*tw, "Canvas/ExitPopBg/Yes");
  EXPECT_TRUE(tw->device().QuitRequested());
  EXPECT_EQ(tw->audio().Count(AudioEvent::OneShot, "sounds/tap.wav"), 1);
}

TEST_F(ExitPopUpTest, TheBackKeyThatClosesTheGrownUpPanelDoesNotAlsoAskToLeave) {
  // Opens the panel directly, without going through a button, so that both the panel and the menu
  // could answer the same back key.
  ASSERT_NE(GrownUpGate::Show("https://store.example/apps/details?id=x"), nullptr);
  tw->StepFrames(1);
  // One key press must have one effect. If the menu looked only at whether the panel is still
  // there, the result would depend on which of the two handled the key first.
  Back();
  EXPECT_EQ(GrownUpGate::current(), nullptr) << "the back key closes the panel";
  EXPECT_FALSE(Shown(*tw, "Canvas/ExitPopBg"));
  Back();
  EXPECT_TRUE(Shown(*tw, "Canvas/ExitPopBg")) << "and, once it is gone, asks to leave again";
}

// A main menu whose settings panel is a SettingScript's, as the shipped menu has it: the panel's
// close button, and the settings button beside the exit pop-up.
constexpr const char* kMenuWithSettingsPanel = R"({ "objects": [
  { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
  { "name": "Hub", "components": [{ "type": "EnableDisableItems", "buttons": ["Canvas/SettingsButton"] }] },
  { "name": "Menu", "components": [
      { "type": "MainMenuManager" },
      { "type": "ExitPopUp", "ExitPopBg": "Canvas/ExitPopBg", "blackTexture": "Canvas/Black" } ] },
  { "name": "Canvas", "components": [{ "type": "RectTransform" }, { "type": "Canvas" }],
    "children": [
      { "name": "SettingsButton", "components": [
          { "type": "RectTransform", "anchoredPosition": [-500, 280], "sizeDelta": [100, 80] }, { "type": "Image" },
          { "type": "Button", "onClickTargets": ["Canvas/Settings#SettingScript"],
            "onClickMethods": ["SettingButtonPressed"] } ] },
      { "name": "Black", "components": [{ "type": "RectTransform" }] },
      { "name": "ExitPopBg", "components": [{ "type": "RectTransform" }] },
      { "name": "Settings", "components": [
          { "type": "RectTransform", "sizeDelta": [1000, 600] },
          { "type": "SettingScript", "crossButton": "Canvas/Settings/Cross" } ],
        "children": [
          { "name": "Cross", "components": [
              { "type": "RectTransform", "anchoredPosition": [450, 250], "sizeDelta": [100, 60] }, { "type": "Image" },
              { "type": "Button", "onClickTargets": ["Canvas/Settings#SettingScript"],
                "onClickMethods": ["SettingButtonPressed"] } ] } ] } ] } ] })";

TEST_F(ExitPopUpTest, TheBackKeyDoesNotAskToLeaveWhileTheSettingsPanelIsOpen) {
  // Replaces the scene that SetUp opened but takes the menu's name. AdsPopUp is still 1 in the
  // same preferences, which is why the back key is armed here too.
  ASSERT_TRUE(tw->LoadSceneJson(kMenuWithSettingsPanel, kMenu)) << tw->loadErrors();
  tw->StepFrames(1);
  ASSERT_TRUE(GameManager::stopEscacpe) << "not the first launch: the menu arms the back key";
  // The settings button and the panel's cross are wired to the same method, SettingButtonPressed.
  Press(*tw, "Canvas/SettingsButton");
  ASSERT_TRUE(Shown(*tw, "Canvas/Settings"));

  Back();
  EXPECT_FALSE(Shown(*tw, "Canvas/ExitPopBg")) << "not over the open panel";
  EXPECT_FALSE(tw->log().ConsumeContaining("Exit Button Pressed"));
  EXPECT_FALSE(Shown(*tw, "Canvas/Settings")) << "the back key closes the open panel instead";

  Press(*tw, "Canvas/Settings/Cross");
  ASSERT_FALSE(Shown(*tw, "Canvas/Settings"));
  Back();
  EXPECT_TRUE(Shown(*tw, "Canvas/ExitPopBg")) << "the panel closed: the back key asks to leave again";
}

// ---- The rating pop-up -----------------------------------------------------------------------

class RateUsTest : public MenusTest {
 protected:
  // One start of the counting room, and the time its pop-up needs to come (1.55 s + 0.5 s dimming).
  bool VisitKitchen() {
    Open(kKitchen);
    // The pop-up is fully up at 2.05 s, so this leaves 0.15 s to spare. A false result therefore
    // means that it was not offered, not that it is still on its way.
    tw->StepSeconds(2.2f);
    return Shown(*tw, "Canvas/RatePopUp");
  }
  // Looked up at each call, because every visit loads the scene again and an image kept from an
  // earlier visit would be gone.
  Image* Black() { return tw->Find("Canvas/Black")->GetComponent<Image>(); }
};

// The character bar as the rating pop-up sees it: its panel image.
struct BarStandIn : CharacterBarLink {
  void CarriedCharacterMoved() override {}
  Image* panelImage() const override { return panel; }
  // Borrowed from the open scene, not owned; it has to be set before the pop-up reads it.
  Image* panel = nullptr;
};

TEST_F(RateUsTest, ClosingItGivesTheCharacterBarsPanelItsColourBackWhereTheRoomHasABar) {
  for (const bool hasBar : {true, false}) {
    SCOPED_TRACE(hasBar);
    // Zero makes the pop-up due at the very next counting start, which saves the three visits
    // before it.
    RateUsScript::iterationCounter = 0;
    Open(kKitchen);
    // The component exists only once the scene is open, and the flag has to be set before time is
    // stepped towards the pop-up.
    tw->Find("RateUs")->GetComponent<RateUsScript>()->hasCharacterButton = hasBar;
    // Nothing here passes the bar to the script, so it can be reached only through its
    // CharacterBarLink base. It has to stay alive until the pop-up is closed.
    BarStandIn bar;
    bar.panel = tw->Find("Canvas/Bar Panel")->GetComponent<Image>();
    tw->StepSeconds(2.2f);
    ASSERT_TRUE(Shown(*tw, "Canvas/RatePopUp"));
    Press(*tw, "Canvas/RatePopUp/Later");
    // With a bar the panel goes back to full colour; without one the script leaves the panel alone
    // and it stays at 0.5. The bar object exists in both cases, so the flag alone makes the
    // difference.
    EXPECT_FLOAT_EQ(bar.panel->color.r, hasBar ? 1.0f : 0.5f);
    EXPECT_FLOAT_EQ(bar.panel->color.a, 1.0f);
  }
}

TEST_F(RateUsTest, ItComesAtTheFourthCountingStartAndAgainFourStartsAfterLater) {
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE(start);
    EXPECT_FALSE(VisitKitchen());
  }
  Open(kKitchen);
  // 1.4 s is short of the 1.55 s wait. The 0.8 s that follows brings the total to 2.2 s, past the
  // 0.5 s of dimming as well.
  tw->StepSeconds(1.4f);
  EXPECT_FALSE(Shown(*tw, "Canvas/RatePopUp")) << "it waits a few moments";
  EXPECT_FALSE(GameManager::gamePaused);
  tw->StepSeconds(0.8f);
  ASSERT_TRUE(Shown(*tw, "Canvas/RatePopUp"));
  EXPECT_TRUE(GameManager::gamePaused);
  // The game's time stands still while the pop-up is up, so whatever the pop-up does from here on
  // cannot depend on scaled time passing.
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_NEAR(Black()->color.a, 0.5f, 1e-4);
  EXPECT_TRUE(Black()->raycastTarget);
  EXPECT_FALSE(tw->Find("Canvas/Toy")->GetComponent<Button>()->IsInteractable());

  Press(*tw, "Canvas/RatePopUp/Later");
  EXPECT_FALSE(Shown(*tw, "Canvas/RatePopUp"));
  EXPECT_FALSE(GameManager::gamePaused);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // Checked before the fade-out has run: the black image must stop catching taps at once, or the
  // room would stay unreachable for the half second it takes to fade.
  EXPECT_FALSE(Black()->raycastTarget);
  EXPECT_TRUE(tw->Find("Canvas/Toy")->GetComponent<Button>()->IsInteractable());
  tw->StepSeconds(0.6f);
  EXPECT_NEAR(Black()->color.a, 0.0f, 1e-4) << "the dimming fades out";
  // Zero is due and "Later" puts it back to 3, so three starts pass without an offer and the
  // fourth brings it again, as the visits below show.
  EXPECT_EQ(RateUsScript::iterationCounter, 3);
  EXPECT_TRUE(tw->device().OpenedURLs().empty());

  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE(start);
    EXPECT_FALSE(VisitKitchen());
  }
  EXPECT_TRUE(VisitKitchen());
}

TEST_F(RateUsTest, RatingOpensTheStoreAndEndsItForGoodAcrossARestart) {
  // Due at once, so a single visit brings the pop-up.
  RateUsScript::iterationCounter = 0;
  ASSERT_TRUE(VisitKitchen());
  Press(*tw, "Canvas/RatePopUp/RateNow");
  EXPECT_EQ(tw->device().OpenedURLs(),
            (std::vector<std::string>{"https://store.example/apps/details?id=org.example.kitchen"}));
  EXPECT_EQ(tw->prefs().GetInt(pref_keys::IsWeRated), 1);
  EXPECT_FALSE(Shown(*tw, "Canvas/RatePopUp"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(GameManager::gamePaused);

  // The world and its preferences are kept while the class-level counter starts afresh. Eight
  // visits cover two full rounds of four, so the saved IsWeRated is what holds the pop-up back.
  ResetRun();  // the application starts again; the saved preferences stay
  for (int start = 1; start <= 8; ++start) {
    SCOPED_TRACE(start);
    EXPECT_FALSE(VisitKitchen());
    EXPECT_FALSE(GameManager::gamePaused);
  }
}

TEST_F(RateUsTest, RatedOnlyOnceAGrownUpLetsTheStorePageOpen) {
  // The menus' catalogue turns the grown-up check off; the game as shipped has it on.
  std::ifstream file(std::string(PLAYHOUSE_TEST_DATA) + "/shell/menus/project.json");
  std::stringstream text;
  text << file.rdbuf();
  std::string project = text.str();
  const std::string off = R"("askGrownUpBeforeLeaving": false)";
  // Guards the replacement below: with npos as its position, replace would throw instead of giving
  // a readable failure.
  ASSERT_NE(project.find(off), std::string::npos);
  project.replace(project.find(off), off.size(), R"("askGrownUpBeforeLeaving": true)");
  std::vector<std::string> errors;
  auto asking = ProjectSettings::Parse(project, "project.json", errors);
  ASSERT_TRUE(asking) << (errors.empty() ? "" : errors[0]);
  // Goes in before the first visit, so that both cases run with the check switched on.
  tw->world().scenes().SetSettings(*asking);

  struct Case {
    const char* name;
    bool held;
  };
  for (const Case c : {Case{"held for two seconds", true}, Case{"closed", false}}) {
    SCOPED_TRACE(c.name);
    ResetRun();
    // The first case saves IsWeRated as 1, which would keep the pop-up from coming in the second.
    // ResetRun leaves preferences alone, so they are cleared separately.
    tw->prefs().DeleteAll();
    // The device's list grows over both cases, so each one compares against the length it began
    // with.
    const size_t openedBefore = tw->device().OpenedURLs().size();
    RateUsScript::iterationCounter = 0;
    ASSERT_TRUE(VisitKitchen());
    Press(*tw, "Canvas/RatePopUp/RateNow");
    EXPECT_FALSE(Shown(*tw, "Canvas/RatePopUp"));
    // The rating pop-up has already gone and game time runs again, although the grown-up has not
    // answered yet.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    ASSERT_TRUE(AddressOpener::IsAsking());
    // Tapping the button is not enough to count as rated; the value is saved only once the store
    // page has been let through.
    EXPECT_EQ(tw->prefs().GetInt(pref_keys::IsWeRated), 0) << "not while asking";

    tw->StepFrames(1);  // the panel laid out
    GrownUpGate* gate = GrownUpGate::current();
    ASSERT_NE(gate, nullptr);
    // The same centre point as Press uses, but taken from a component, because the gate hands out
    // its buttons as pointers and not as scene paths.
    auto centre = [](Component* c) {
      const Rect r = c->gameObject()->GetComponent<RectTransform>()->screenRect();
      return ScreenPoint{r.x + r.width / 2, r.y + r.height / 2};
    };
    if (c.held) {
      tw->FingerDown(centre(gate->holdButton()));
      // Longer than the two seconds the button asks for; the finger is lifted only afterwards, so
      // the hold is not cut short.
      tw->StepSeconds(2.2f);
      tw->FingerUp();
      tw->StepFrames(1);
    } else {
      tw->Tap(centre(gate->closeButton()));
    }
    EXPECT_FALSE(AddressOpener::IsAsking());
    // The held case adds one address and the closed case none, counted from the length taken at
    // the start of the case.
    EXPECT_EQ(tw->device().OpenedURLs().size(), openedBefore + (c.held ? 1 : 0));
    EXPECT_EQ(tw->prefs().GetInt(pref_keys::IsWeRated), c.held ? 1 : 0);

    // A refusal has the same effect as "Later": three starts without an offer, then one with it.
    for (int start = 1; start <= 3; ++start) {
      SCOPED_TRACE(start);
      EXPECT_FALSE(VisitKitchen()) << "not offered at every start after a refusal";
    }
    EXPECT_EQ(VisitKitchen(), !c.held) << "the fourth start offers it again unless it was rated";
  }
}

TEST_F(RateUsTest, WithoutNetworkItIsNotOfferedAndStaysDue) {
  RateUsScript::iterationCounter = 0;
  tw->device().SetNetworkReachable(false);
  EXPECT_FALSE(VisitKitchen());
  EXPECT_FALSE(GameManager::gamePaused);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_NEAR(Black()->color.a, 0.0f, 1e-4);
  // Still zero, so the missed offer did not use up its turn. Had the counter gone back to 3, the
  // visit below would find nothing due.
  EXPECT_EQ(RateUsScript::iterationCounter, 0);

  tw->device().SetNetworkReachable(true);
  EXPECT_TRUE(VisitKitchen()) << "offered at the next counting start";
}

// ---- Consent ---------------------------------------------------------------------------------

constexpr const char* kConsentScene = R"({ "objects": [
  { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
  { "name": "Consent", "components": [
      { "type": "ConcentAndPolicy", "consentPanel": "Canvas/ConsentPanel", "privacyPanel": "Canvas/PrivacyPanel" } ] },
  { "name": "Canvas", "components": [{ "type": "RectTransform" }, { "type": "Canvas" }],
    "children": [
      { "name": "ConsentPanel", "active": false, "components": [{ "type": "RectTransform" }],
        "children": [
          { "name": "Accept", "components": [
              { "type": "RectTransform", "anchoredPosition": [-150, 0], "sizeDelta": [120, 80] }, { "type": "Image" },
              { "type": "Button", "onClickTargets": ["Consent"], "onClickMethods": ["Accept"] } ] },
          { "name": "Decline", "components": [
              { "type": "RectTransform", "anchoredPosition": [150, 0], "sizeDelta": [120, 80] }, { "type": "Image" },
              { "type": "Button", "onClickTargets": ["Consent"], "onClickMethods": ["Decline"] } ] },
          { "name": "Privacy", "components": [
              { "type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [120, 80] }, { "type": "Image" },
              { "type": "Button", "onClickTargets": ["Consent"], "onClickMethods": ["ShowPrivacy"] } ] } ] },
      { "name": "PrivacyPanel", "active": false, "components": [{ "type": "RectTransform" }],
        "children": [
          { "name": "OK", "components": [
              { "type": "RectTransform", "anchoredPosition": [0, 250], "sizeDelta": [120, 80] }, { "type": "Image" },
              { "type": "Button", "onClickTargets": ["Consent"], "onClickMethods": ["PrivacyOkay"] } ] } ] } ] } ] })";

class ConsentTest : public MenusTest {
 protected:
  // The assertion ends only this helper when loading fails, not the test that called it.
  // Preferences and the ad layer must be prepared before the call, since the scene acts on them in
  // its first frame.
  void OpenConsent() {
    ASSERT_TRUE(tw->LoadSceneJson(kConsentScene, "Consent")) << tw->loadErrors();
    tw->StepFrames(1);
  }
};

TEST_F(ConsentTest, EitherAnswerIsKeptAndStartsTheAdKits) {
  struct Case {
    const char* button;
    int saved;
  };
  const Case cases[] = {{"Canvas/ConsentPanel/Accept", 1}, {"Canvas/ConsentPanel/Decline", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Without this the first case's answer would still be saved, and the panel would not come up
    // for the second.
    tw->prefs().DeleteAll();
    tw->ads().Clear();
    OpenConsent();
    ASSERT_TRUE(Shown(*tw, "Canvas/ConsentPanel")) << "no answer yet";
    EXPECT_TRUE(tw->ads().Calls().empty()) << "the kits wait for the answer";

    Press(*tw, c.button);
    EXPECT_FALSE(Shown(*tw, "Canvas/ConsentPanel"));
    // Needed beside the value: a missing key also reads as 0, so for Decline the number alone
    // could not tell a refusal from no answer.
    ASSERT_TRUE(tw->prefs().HasKey(pref_keys::ConsentSet));
    EXPECT_EQ(tw->prefs().GetInt(pref_keys::ConsentSet), c.saved);
    // The whole list is compared, so the kits are started exactly once, and a refusal starts them
    // just as an acceptance does.
    EXPECT_EQ(tw->ads().Calls(), (std::vector<std::string>{"InitializeKits"}));
  }
}

TEST_F(ConsentTest, AnEarlierAnswerHidesThePanelAndStartsTheKitsAtOnce) {
  tw->prefs().SetInt(pref_keys::ConsentSet, 0);  // declined in an earlier run: the key is what counts
  OpenConsent();
  EXPECT_FALSE(Shown(*tw, "Canvas/ConsentPanel"));
  EXPECT_EQ(tw->ads().Calls(), (std::vector<std::string>{"InitializeKits"}));
}

TEST_F(ConsentTest, ThePrivacyTextOpensAndCloses) {
  OpenConsent();
  Press(*tw, "Canvas/ConsentPanel/Privacy");
  EXPECT_TRUE(Shown(*tw, "Canvas/PrivacyPanel"));
  Press(*tw, "Canvas/PrivacyPanel/OK");
  EXPECT_FALSE(Shown(*tw, "Canvas/PrivacyPanel"));
  // Reading the privacy text is not an answer: the consent panel stays up behind it and is still
  // there when the text closes.
  EXPECT_TRUE(Shown(*tw, "Canvas/ConsentPanel")) << "still to be answered";
}

TEST_F(ConsentTest, WithoutAnAdLayerAnAnswerIsStillKept) {
  // Set before the scene opens, so the layer is absent both at the start and when the answer
  // comes. The answer is saved regardless, and the start of the kits is simply left out.
  tw->ads().SetPresent(false);
  OpenConsent();
  Press(*tw, "Canvas/ConsentPanel/Accept");
  EXPECT_EQ(tw->prefs().GetInt(pref_keys::ConsentSet), 1);
  EXPECT_TRUE(tw->ads().Calls().empty());
}

}  // namespace
