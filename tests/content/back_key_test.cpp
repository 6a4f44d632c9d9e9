// The back key on the shipped scenes, pressed as a player would: one press goes up one level. It
// closes the front-most pop-up that has a way to close, asks to leave in the main menu with nothing
// open (and does nothing more while the question is up), and from the selection and from a room
// goes to the level above through the loading screen. The selection's home button does the same by
// a finger.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/interactable.h"
#include "core/pref_keys.h"
#include "game_scene_test.h"
#include "platform/device/headless_device_services.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/preferences.h"
#include "platform/testing/test_world.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "shell/game_manager.h"
#include "shell/grown_up_gate.h"
#include "shell/loading_scene.h"
#include "shell/rate_us_script.h"
#include "shell/screen_fader.h"

namespace {

constexpr const char* kMenu = "0-Main Menu";
constexpr const char* kSelection = "1-Selection";
constexpr const char* kKitchen = "2-Kitchen";
constexpr const char* kExitQuestion = "Canvas/Exit Pop Up/Panel";
constexpr const char* kPrivacyNote = "Canvas/Privacy Panel";
constexpr const char* kSettingsButton = "Canvas/Settings/Settings Button";
constexpr const char* kSettingsPanel = "Canvas/Settings/Panel";
constexpr const char* kRatingPopUp = "Rating Pop Up/Panel";
constexpr const char* kHomeButton = "Canvas/Home Button";
constexpr const char* kKitchenCard = "Canvas/Room List/Viewport/Content/card_kitchen";

// Adds to the scene fixture a press of the back key, a record of the scenes passed through and a
// few readers of state. `passed` keeps growing from one ReachScene call to the next, so a test
// that starts over must clear it.
class BackKeyTest : public GameSceneTest {
 protected:
  // A launch after the first: the privacy note was seen, consent recorded, the list demonstrated.
  void LaterLaunch() {
    // These go into the preferences of the current `tw`, so the call belongs after SetUp and
    // before Open, where the scene can find them when it starts.
    tw->prefs().SetInt(pref_keys::AdsPopUp, 1);
    tw->prefs().SetInt(pref_keys::ConsentSet, 1);
    tw->prefs().SetInt(pref_keys::Scroll, 1);
  }
  void Back() {
    tw->BackKey();
    tw->StepFrames(2);
  }
  // Steps until the open scene is `name` (at most `seconds` of real time); every scene passed on
  // the way is recorded in `passed`.
  bool ReachScene(const std::string& name, float seconds) {
    // A scene is recorded only when it differs from the last one recorded, so two calls in a row
    // join up: from the selection to "LoadingScene" and then to the menu gives those three names,
    // once each. The name is checked before stepping, so a scene that is already open costs no
    // frame. The check after the loop catches one that opens in the last step.
    for (float t = 0; t < seconds; t += tw->frameSeconds()) {
      if (passed.empty() || passed.back() != SceneName()) passed.push_back(SceneName());
      if (SceneName() == name) return true;
      tw->StepFrames(1);
    }
    return SceneName() == name;
  }
  // Means something only after ReachScene has run, since nothing else fills the list.
  bool Passed(const std::string& name) const { return std::find(passed.begin(), passed.end(), name) != passed.end(); }
  // Compares the whole line, so a message that merely contains `text` is not counted.
  int LogCount(const std::string& text) {
    return static_cast<int>(std::count_if(tw->log().Lines().begin(), tw->log().Lines().end(),
                                          [&](const LogLine& l) { return l.text == text; }));
  }
  // Also false when the path finds nothing or the object has no Button, so a mistyped path reads
  // as not pressable. It does not tell whether the button is shown; Shown is asked for that
  // separately.
  bool Pressable(const std::string& path) {
    GameObject* go = tw->Find(path);
    Button* button = go ? go->GetComponent<Button>() : nullptr;
    return button && button->IsInteractable();
  }

  std::vector<std::string> passed;
};

TEST_F(BackKeyTest, OnePressGoesUpOneLevel) {
  struct Case {
    const char* what;
    bool firstLaunch;
    const char* scene;
    bool ratingDue;                // this start of the room offers the rating pop-up
    std::function<void()> before;  // what the player opened, or null
    std::function<void()> after;   // what the press did
  };
  // The lambdas capture `this` and not the world, so they use whatever `tw` holds when they are
  // called, after the loop has run TearDown and SetUp for their case.
  const std::vector<Case> cases = {
      // The main menu.
      {"main menu, nothing open: it asks to leave, and a second press does nothing more", false, kMenu, false, nullptr,
       [this] {
         EXPECT_TRUE(Shown(kExitQuestion));
         EXPECT_FALSE(Pressable("Canvas/Play Button"));
         // The loop has already pressed once, so this is the second press; a log count of 1 after
         // both shows that the question was asked only once.
         Back();
         EXPECT_TRUE(Shown(kExitQuestion));
         EXPECT_EQ(LogCount("Exit Button Pressed"), 1);
         EXPECT_FALSE(tw->device().QuitRequested());
       }},
      {"main menu, settings open: they close, nothing is asked", false, kMenu, false,
       [this] { Press(kSettingsButton); },
       [this] {
         EXPECT_FALSE(Shown(kSettingsPanel));
         // A hidden panel is not enough: time must run again and the pause flag must be clear, or
         // the menu would stay paused behind it.
         EXPECT_EQ(Time::timeScale(), 1);
         EXPECT_FALSE(GameManager::gamePaused);
         EXPECT_TRUE(Shown("Canvas/Play Button"));
         EXPECT_TRUE(Pressable("Canvas/Play Button"));
         EXPECT_FALSE(Shown(kExitQuestion));
         Back();
         EXPECT_TRUE(Shown(kExitQuestion)) << "the next press asks to leave";
       }},
      {"main menu, the privacy note from its button: it closes as by its tick", false, kMenu, false,
       [this] { Press("Canvas/Privacy Button"); },
       [this] {
         EXPECT_FALSE(Shown(kPrivacyNote));
         EXPECT_TRUE(GameManager::stopEscacpe);
         EXPECT_FALSE(Shown(kExitQuestion));
       }},
      {"main menu, the first launch's privacy note: only its tick closes it", true, kMenu, false, nullptr,
       [this] {
         EXPECT_TRUE(Shown(kPrivacyNote));
         EXPECT_FALSE(Shown(kExitQuestion));
         // The loop's press has just left the note standing. Its tick and the consent card finish
         // the first launch's steps, so that the note can be opened from its button and the same
         // key tried on it again.
         Press("Canvas/Privacy Panel/Card/OK Button");
         tw->StepFrames(1);
         ASSERT_FALSE(Shown(kPrivacyNote));
         Press("Canvas/Consent Panel/Card/Accept Button");
         tw->StepFrames(1);
         Press("Canvas/Privacy Button");
         tw->StepFrames(1);
         ASSERT_TRUE(Shown(kPrivacyNote));
         Back();
         EXPECT_FALSE(Shown(kPrivacyNote)) << "opened again later, the back key closes it";
       }},
      {"main menu, the grown-up check: it closes without opening, nothing is asked", false, kMenu, false,
       [this] {
         Press("Canvas/Rate Button");
         tw->StepFrames(1);
         // A failed ASSERT returns from this lambda only; the loop still goes on to press the key
         // and call `after`.
         ASSERT_NE(GrownUpGate::current(), nullptr);
       },
       [this] {
         EXPECT_EQ(GrownUpGate::current(), nullptr);
         EXPECT_TRUE(tw->device().OpenedURLs().empty());
         EXPECT_FALSE(Shown(kExitQuestion));
       }},

      // The room selection.
      {"selection, nothing open: the main menu through the fade and the loading screen", false, kSelection, false,
       nullptr,
       [this] {
         EXPECT_FALSE(Pressable(kSettingsButton)) << "the selection stops answering on its way out";
         tw->StepSeconds(0.9f);
         ASSERT_NE(ScreenFader::instance, nullptr);
         EXPECT_EQ(ScreenFader::instance->FadingDirection, 1) << "the fade to black has begun";
         EXPECT_EQ(SceneName(), kSelection);
         ASSERT_TRUE(ReachScene("LoadingScene", 3)) << SceneName();
         // SceneNumber tells where the loading screen leads: 0 here, with kMenu next, and 1 on the
         // way out of a room, with kSelection next.
         EXPECT_EQ(LoadingScene::SceneNumber, 0);
         EXPECT_TRUE(ReachScene(kMenu, 6)) << SceneName();
       }},
      {"selection, settings open: they close and the selection stays", false, kSelection, false,
       [this] { Press(kSettingsButton); },
       [this] {
         EXPECT_FALSE(Shown(kSettingsPanel));
         EXPECT_EQ(Time::timeScale(), 1);
         EXPECT_TRUE(Pressable(kHomeButton));
         // Leaving takes time: in the case above the selection is still open 0.9 s after the
         // press. Checked at once, the scene name would prove nothing.
         tw->StepSeconds(2);
         EXPECT_EQ(SceneName(), kSelection);
       }},
      {"selection, a room already chosen: the press changes nothing", false, kSelection, false,
       [this] { Press(kKitchenCard); },
       [this] {
         EXPECT_TRUE(ReachScene(kKitchen, 8)) << SceneName();
         // Arriving in the kitchen does not rule out a detour, so the scenes on the way are
         // checked as well.
         EXPECT_FALSE(Passed(kMenu));
       }},

      // A room.
      {"room, nothing open: the selection through the fade and the loading screen", false, kKitchen, false, nullptr,
       [this] {
         EXPECT_FALSE(Pressable("Canvas/Exit Button")) << "as when its return button is pressed";
         Back();  // a second press on the way out does nothing more
         ASSERT_TRUE(ReachScene("LoadingScene", 3)) << SceneName();
         EXPECT_EQ(LoadingScene::SceneNumber, 1);
         EXPECT_TRUE(ReachScene(kSelection, 6)) << SceneName();
         // Had the second press been kept for later, it would now take the selection on to the
         // main menu.
         tw->StepSeconds(1);
         EXPECT_EQ(SceneName(), kSelection);
       }},
      {"room, settings open: they close and the room stays", false, kKitchen, false, [this] { Press(kSettingsButton); },
       [this] {
         EXPECT_FALSE(Shown(kSettingsPanel));
         EXPECT_EQ(Time::timeScale(), 1);
         EXPECT_TRUE(Pressable("Canvas/Exit Button"));
         tw->StepSeconds(2);
         EXPECT_EQ(SceneName(), kKitchen);
       }},
      {"room, the rating pop-up up: \"later\", and the room stays", false, kKitchen, true,
       [this] {
         tw->StepSeconds(2.2f);  // 1.55 s, then the 0.5 s dimming
         ASSERT_TRUE(Shown(kRatingPopUp));
       },
       [this] {
         EXPECT_FALSE(Shown(kRatingPopUp));
         EXPECT_EQ(Time::timeScale(), 1);
         EXPECT_FALSE(GameManager::gamePaused);
         // The loop set the counter to 0 for this case. "Later" leaves it at 3, the value the loop
         // uses to keep the pop-up away in the other cases, while the rated flag stays 0.
         EXPECT_EQ(RateUsScript::iterationCounter, 3);
         EXPECT_EQ(tw->prefs().GetInt(pref_keys::IsWeRated), 0);
         tw->StepSeconds(1);
         EXPECT_TRUE(Pressable("Canvas/Exit Button"));
         EXPECT_EQ(SceneName(), kKitchen);
       }},
      {"room, the rating pop-up on its way: \"later\", and it never comes", false, kKitchen, true,
       [this] {
         // With the loop's 0.2 s this makes about 1.95 s, between the start of the dimming at 1.55
         // s and its end at 2.05 s: the game is paused but the pop-up is not up yet.
         tw->StepSeconds(1.75f);  // dimming
         ASSERT_TRUE(GameManager::gamePaused);
         ASSERT_FALSE(Shown(kRatingPopUp));
       },
       [this] {
         // Runs well past the 2.05 s at which the pop-up would have come, to show that it was
         // called off and not just late.
         tw->StepSeconds(1);
         EXPECT_FALSE(Shown(kRatingPopUp));
         EXPECT_EQ(Time::timeScale(), 1);
         EXPECT_FALSE(GameManager::gamePaused);
         EXPECT_EQ(RateUsScript::iterationCounter, 3);
         EXPECT_TRUE(Pressable("Canvas/Exit Button"));
         EXPECT_EQ(SceneName(), kKitchen);
       }},

      // The playground's own pop-up card.
      {"playground, the pause card open: it closes as by its tick", false, "playground", false,
       [this] {
         Press("Canvas/Pause Button");
         tw->StepFrames(2);
         ASSERT_TRUE(Shown("Canvas/Popup/Panel"));
         // Checked while the card is open, so that finding the banana draggable afterwards shows a
         // change made by closing it.
         ASSERT_FALSE(tw->Find("Banana")->GetComponent<Interactable>()->isAllowToDrag);
       },
       [this] {
         EXPECT_FALSE(Shown("Canvas/Popup/Panel"));
         EXPECT_TRUE(tw->Find("Banana")->GetComponent<Interactable>()->isAllowToDrag);
         EXPECT_TRUE(Pressable("Canvas/Pause Button"));
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // GoogleTest runs SetUp and TearDown once per test, not per table row, so each case does it by
    // hand. The first pass tears down what the framework set up, and the last leaves its world for
    // the framework to tear down.
    TearDown();
    SetUp();
    passed.clear();
    if (!c.firstLaunch) LaterLaunch();
    // Has to be set before Open, because the start of the room decides on the offer: 0 makes it
    // due, 3 keeps it away.
    RateUsScript::iterationCounter = c.ratingDue ? 0 : 3;
    Open(c.scene);
    tw->StepSeconds(0.2f);
    if (c.before) {
      c.before();
      tw->StepFrames(1);
    }
    // The one press that every case is about; `before` only prepares it and `after` judges it,
    // sometimes with further presses of its own.
    Back();
    c.after();
  }
}

TEST_F(BackKeyTest, TheSelectionsHomeButtonLeadsToTheMainMenuUnlessARoomIsOnItsWay) {
  LaterLaunch();
  Open(kSelection);
  tw->StepSeconds(0.5f);
  ASSERT_TRUE(Shown(kHomeButton));
  Press(kSettingsButton);
  tw->StepFrames(1);
  EXPECT_FALSE(Pressable(kHomeButton)) << "not under the open settings panel";
  Press(std::string(kSettingsPanel) + "/Card/Close Button");
  tw->StepFrames(1);
  ASSERT_TRUE(Pressable(kHomeButton));

  Press(kHomeButton);
  tw->StepFrames(1);
  EXPECT_FALSE(Pressable(kKitchenCard)) << "the rooms are not chosen on the way home";
  ASSERT_TRUE(ReachScene("LoadingScene", 3)) << SceneName();
  EXPECT_EQ(LoadingScene::SceneNumber, 0);
  EXPECT_TRUE(ReachScene(kMenu, 6)) << SceneName();

  // A room card first: the home button does nothing any more.
  TearDown();
  SetUp();
  passed.clear();
  LaterLaunch();
  Open(kSelection);
  tw->StepSeconds(0.5f);
  // The reverse order of the first half: there the home button shut out the room cards, here the
  // chosen card must win over the home button pressed a frame later.
  Press(kKitchenCard);
  tw->StepFrames(1);
  Press(kHomeButton);
  EXPECT_TRUE(ReachScene(kKitchen, 8)) << SceneName();
  EXPECT_FALSE(Passed(kMenu));
}

}  // namespace
