// The shipped splash, main menu and loading screen, played headless through the finger: they open
// cleanly, the splash types and hands over to the menu, the menu's first launch and its pop-ups
// behave, Play goes through the loading screen to the room selection, and the settings panel
// pauses the menu over it and lets it go again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pref_keys.h"
#include "game_scene_test.h"
#include "platform/ads/recording_ad_layer.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/device/headless_device_services.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "shell/game_manager.h"
#include "shell/loading_scene.h"
#include "shell/main_menu_manager.h"
#include "shell/rate_us_script.h"
#include "shell/setting_handler.h"
#include "support/game_run.h"

namespace {

constexpr const char* kMenu = "0-Main Menu";
constexpr const char* kSettings = "Canvas/Settings/Panel";
constexpr const char* kSettingsCard = "Canvas/Settings/Panel/Card/";

class MenuScenesTest : public GameSceneTest {
 protected:
  // The menu as every launch after the first finds it: the privacy panel was seen, consent recorded.
  void OpenMenuAgain() {
    tw->prefs().SetInt(pref_keys::AdsPopUp, 1);
    tw->prefs().SetInt(pref_keys::ConsentSet, 1);
    Open(kMenu);
    tw->StepSeconds(1.3f);  // the fade-in
  }

  std::string TextOf(const std::string& path) {
    GameObject* go = tw->Find(path);
    Text* text = go ? go->GetComponent<Text>() : nullptr;
    return text ? text->text : "(no text at " + path + ")";
  }
  std::string SpriteOf(const std::string& path) {
    GameObject* go = tw->Find(path);
    Image* image = go ? go->GetComponent<Image>() : nullptr;
    return image ? image->sprite.path() : "(no image at " + path + ")";
  }
  // A blocked menu button neither answers nor shows.
  bool Usable(const std::string& path) {
    GameObject* go = tw->Find(path);
    if (!go || !go->activeInHierarchy()) return false;
    return go->GetComponent<Button>()->interactable && go->GetComponent<Image>()->color.a > 0.5f;
  }
  std::string ActiveScene() { return SceneName(); }
};

TEST_F(MenuScenesTest, EachSceneOpensAndRunsWithoutWarningsOrErrors) {
  for (const char* scene : {"Splash", kMenu, "LoadingScene"}) {
    SCOPED_TRACE(scene);
    StartNewRun();
    tw = nullptr;
    SetUp();
    Open(scene);
    tw->StepSeconds(1.5f);  // short of every scene change
    EXPECT_EQ(ActiveScene(), scene);
    for (const LogLine& line : tw->log().Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
  }
}

TEST_F(MenuScenesTest, TheSplashTypesItsMessageWithATickAndOpensTheMenuAfterThreeSeconds) {
  const std::string full = " LOADING\nPLEASE WAIT\n...";
  Open("Splash");
  tw->StepSeconds(1.0f);
  const std::string partly = TextOf("Canvas/Loading Text");
  EXPECT_FALSE(partly.empty());
  EXPECT_LT(partly.size(), full.size());
  EXPECT_EQ(full.compare(0, partly.size(), partly), 0) << partly;
  EXPECT_GE(tw->audio().Count(AudioEvent::Play, "sounds/shell/type_tick.wav"), 5);

  tw->StepSeconds(1.9f);  // 2.9 s in: every letter is out, still the splash
  EXPECT_EQ(TextOf("Canvas/Loading Text"), full);
  EXPECT_EQ(ActiveScene(), "Splash");

  tw->StepSeconds(0.2f);
  EXPECT_EQ(ActiveScene(), kMenu);
}

TEST_F(MenuScenesTest, TheFirstLaunchShowsThePrivacyPanelAndIgnoresTheBackKeyUntilItCloses) {
  Open(kMenu);
  tw->StepSeconds(1.3f);
  EXPECT_TRUE(Shown("Canvas/Privacy Panel"));
  EXPECT_TRUE(Shown("Canvas/Consent Panel")) << "the menu's first-launch pop-up waits under it";
  EXPECT_TRUE(tw->audio().IsAudible("BGMusic"));

  tw->BackKey();
  tw->StepFrames(2);
  EXPECT_FALSE(Shown("Canvas/Exit Pop Up/Panel")) << "the back key waits for the privacy panel";

  Press("Canvas/Privacy Panel/Card/OK Button");
  tw->StepFrames(1);
  EXPECT_FALSE(Shown("Canvas/Privacy Panel"));
  ASSERT_TRUE(Shown("Canvas/Consent Panel"));
  Press("Canvas/Consent Panel/Card/Decline Button");
  tw->StepFrames(1);
  EXPECT_FALSE(Shown("Canvas/Consent Panel"));
  EXPECT_EQ(tw->prefs().GetInt(pref_keys::ConsentSet), 0);
  EXPECT_TRUE(Usable("Canvas/Play Button"));

  // Now the back key asks, and the question blocks the menu until it is answered.
  tw->BackKey();
  tw->StepFrames(2);
  EXPECT_TRUE(Shown("Canvas/Exit Pop Up/Panel"));
  EXPECT_TRUE(Shown("Canvas/Exit Pop Up/Dim"));
  for (const char* button : {"Canvas/Play Button", "Canvas/Rate Button", "Canvas/Privacy Button", "Canvas/Exit Button",
                             "Canvas/Settings/Settings Button"})
    EXPECT_FALSE(Usable(button)) << button;
  const int clicks = tw->audio().Count(AudioEvent::OneShot, "sounds/shell/click.wav");
  Press("Canvas/Exit Pop Up/Panel/No Button");
  tw->StepFrames(1);
  EXPECT_FALSE(Shown("Canvas/Exit Pop Up/Panel"));
  EXPECT_FALSE(Shown("Canvas/Exit Pop Up/Dim"));
  EXPECT_TRUE(Usable("Canvas/Play Button"));
  EXPECT_EQ(tw->audio().Count(AudioEvent::OneShot, "sounds/shell/click.wav"), clicks + 1);
  EXPECT_FALSE(tw->device().QuitRequested());
}

// The grown-up's answer on the consent card stands at every later start of the menu (home from a
// room, or the next launch), and the ad kits are started with it each time.
TEST_F(MenuScenesTest, TheConsentAnswerStandsAtEveryLaterStartOfTheMenu) {
  struct Case {
    const char* button;
    int saved;
  };
  const Case cases[] = {{"Canvas/Consent Panel/Card/Accept Button", 1},
                        {"Canvas/Consent Panel/Card/Decline Button", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    tw = nullptr;
    StartNewRun();
    SetUp();
    Open(kMenu);
    tw->StepSeconds(1.3f);
    Press("Canvas/Privacy Panel/Card/OK Button");
    tw->StepFrames(1);
    tw->ads().Clear();
    Press(c.button);
    tw->StepFrames(1);
    ASSERT_EQ(tw->prefs().GetInt(pref_keys::ConsentSet), c.saved);
    EXPECT_EQ(tw->ads().KitConsents(), std::vector<bool>{c.saved == 1});

    for (int start = 2; start <= 3; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      tw->ads().Clear();
      Open(kMenu);
      tw->StepSeconds(1.3f);
      EXPECT_FALSE(Shown("Canvas/Consent Panel"));
      EXPECT_EQ(tw->prefs().GetInt(pref_keys::ConsentSet), c.saved);
      EXPECT_EQ(tw->ads().Calls(), (std::vector<std::string>{"InitializeKits", "ShowBanner", "HideCustomBanner"}));
      EXPECT_EQ(tw->ads().KitConsents(), std::vector<bool>{c.saved == 1});
    }
  }
}

TEST_F(MenuScenesTest, ALaterLaunchOpensOnTheMenuItselfAndItsExitButtonAsksBeforeQuitting) {
  OpenMenuAgain();
  EXPECT_FALSE(Shown("Canvas/Privacy Panel"));
  EXPECT_FALSE(Shown("Canvas/Consent Panel"));
  EXPECT_FALSE(Shown("Canvas/Exit Pop Up/Panel"));

  Press("Canvas/Exit Button");
  tw->StepFrames(1);
  ASSERT_TRUE(Shown("Canvas/Exit Pop Up/Panel"));
  Press("Canvas/Exit Pop Up/Panel/Yes Button");
  tw->StepFrames(1);
  EXPECT_TRUE(tw->device().QuitRequested());
}

TEST_F(MenuScenesTest, PlayLeadsThroughTheLoadingScreenToTheRoomSelectionWithTheMusicGoingOn) {
  OpenMenuAgain();
  Press("Canvas/Play Button");
  tw->StepFrames(1);
  EXPECT_TRUE(tw->audio().IsPlaying("sounds/shell/click.wav"));
  EXPECT_FALSE(Shown("Canvas/Settings/Settings Button"));

  for (int i = 0; i < 300 && ActiveScene() == kMenu; ++i) tw->StepFrames(1);
  ASSERT_EQ(ActiveScene(), "LoadingScene");
  std::string lastPercent;
  float lastFill = 0;
  for (int i = 0; i < 600 && ActiveScene() == "LoadingScene"; ++i) {
    lastPercent = TextOf("Canvas/Percentage");
    lastFill = tw->Find("Canvas/Progress Track/Progress Fill")->GetComponent<Image>()->fillAmount;
    tw->StepFrames(1);
  }
  EXPECT_EQ(lastPercent, "100%");
  EXPECT_FLOAT_EQ(lastFill, 1.0f);
  EXPECT_EQ(ActiveScene(), "1-Selection");

  std::vector<AudioSource*> sources;
  FindObjectsOfType<AudioSource>(sources, true);
  int music = 0;
  for (AudioSource* s : sources) music += s->gameObject()->name == "BGMusic";
  EXPECT_EQ(music, 1) << "the menu's music lives on into the selection";
  EXPECT_TRUE(tw->audio().IsAudible("BGMusic"));
}

TEST_F(MenuScenesTest, TheSettingsPanelPausesTheMenuHidesPlayAndClosesAgain) {
  OpenMenuAgain();
  ASSERT_FALSE(Shown(kSettings)) << "the panel hides itself when the scene starts";

  Press("Canvas/Settings/Settings Button");
  tw->StepFrames(1);
  ASSERT_TRUE(Shown(kSettings));
  EXPECT_FALSE(Usable("Canvas/Play Button"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(tw->audio().IsAudible("sounds/shell/click.wav")) << "the panel's own click is not silenced";
  EXPECT_FALSE(Shown(std::string(kSettingsCard) + "Home Button")) << "the menu is home already";
  EXPECT_TRUE(Shown(std::string(kSettingsCard) + "Close Button"));

  Press(std::string(kSettingsCard) + "Close Button");
  tw->StepFrames(1);
  EXPECT_FALSE(Shown(kSettings));
  EXPECT_TRUE(Usable("Canvas/Play Button"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// Not only dimmed and unpressable: the big Play button is gone while the panel is open, and back
// (breathing again) once it closes.
TEST_F(MenuScenesTest, TheOpenSettingsPanelTakesPlayAwayAndClosingItBringsPlayBack) {
  OpenMenuAgain();
  ASSERT_TRUE(Shown("Canvas/Play Button"));

  Press("Canvas/Settings/Settings Button");
  tw->StepFrames(1);
  ASSERT_TRUE(Shown(kSettings));
  EXPECT_FALSE(Shown("Canvas/Play Button"));

  Press(std::string(kSettingsCard) + "Close Button");
  tw->StepFrames(1);
  ASSERT_FALSE(Shown(kSettings));
  EXPECT_TRUE(Shown("Canvas/Play Button"));
  EXPECT_TRUE(Usable("Canvas/Play Button"));
  EXPECT_TRUE(tw->Find("Canvas/Play Button")->GetComponent<Animator>()->isPlaying());
}

TEST_F(MenuScenesTest, TheSettingsSwitchesShowTheirStateAndDoWhatTheySay) {
  OpenMenuAgain();
  Press("Canvas/Settings/Settings Button");
  tw->StepFrames(1);
  ASSERT_TRUE(Shown(kSettings));

  struct Case {
    const char* button;
    const char* on;
    const char* off;
  };
  const Case cases[] = {
      {"Sound Button", "sprites/shell/icon_sound_on.svg", "sprites/shell/icon_sound_off.svg"},
      {"Music Button", "sprites/shell/icon_music_on.svg", "sprites/shell/icon_music_off.svg"},
      {"Vibration Button", "sprites/shell/icon_vibration_on.svg", "sprites/shell/icon_vibration_off.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const std::string path = std::string(kSettingsCard) + c.button;
    EXPECT_EQ(SpriteOf(path), c.on);
    Press(path);
    tw->StepFrames(1);
    EXPECT_EQ(SpriteOf(path), c.off);
    Press(path);
    tw->StepFrames(1);
    EXPECT_EQ(SpriteOf(path), c.on);
  }
  EXPECT_TRUE(GameManager::soundState);
  EXPECT_TRUE(GameManager::musicState);
  EXPECT_FALSE(GameManager::disableVibration);
  EXPECT_EQ(tw->device().VibrationCount(), 1) << "switching vibration back on shows it once";
  EXPECT_GE(tw->audio().Count(AudioEvent::OneShot, "sounds/shell/sound_on.wav"), 1);

  // Music off is heard at once; the menu's music stays silent after the panel closes.
  Press(std::string(kSettingsCard) + "Music Button");
  tw->StepFrames(1);
  EXPECT_FALSE(tw->audio().IsAudible("BGMusic"));
  Press(std::string(kSettingsCard) + "Close Button");
  tw->StepFrames(1);
  EXPECT_FALSE(Shown(kSettings));
  EXPECT_FALSE(tw->audio().IsAudible("BGMusic"));
}

// Sound off and on again, then the panel closes: every click is heard again, the menu buttons'
// (under the menu's "SoundManager") and the panel's own, as before the round.
TEST_F(MenuScenesTest, SoundOffAndOnAgainBringsBackEveryButtonsClick) {
  OpenMenuAgain();
  Press("Canvas/Settings/Settings Button");
  tw->StepFrames(1);
  for (int i = 0; i < 2; ++i) {
    Press(std::string(kSettingsCard) + "Sound Button");
    tw->StepFrames(1);
  }
  ASSERT_TRUE(GameManager::soundState);
  Press(std::string(kSettingsCard) + "Close Button");
  tw->StepFrames(1);
  ASSERT_FALSE(Shown(kSettings));

  Press("Canvas/Exit Button");  // the menu's click plays on "SoundManager/Click"
  tw->StepFrames(1);
  EXPECT_TRUE(tw->audio().IsAudible("Click")) << "the menu buttons' click";
  Press("Canvas/Settings/Settings Button");  // the panel's click plays on its own "SoundManager"
  tw->StepFrames(1);
  EXPECT_TRUE(tw->audio().IsAudible("SoundManager")) << "the settings button's click";
}

}  // namespace
