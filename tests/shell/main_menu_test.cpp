/*
 * Opens the main menu in a test world, taps its buttons or sends the back key, and checks the
 * panels, saved preferences, ad calls, log, opened addresses and music that result. The saved
 * AdsPopUp value splits the tests: unset, the menu starts as a first launch with the privacy panel
 * up; set to 1 before opening, it starts as a later one. `GameManager::stopEscacpe` reads the
 * opposite of what its name suggests: true means that the back key is answered. Class-level state
 * carries across scene loads within a test, while the fixture resets it between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pref_keys.h"
#include "menus_fixture.h"
#include "platform/ads/recording_ad_layer.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/device/headless_device_services.h"
#include "platform/input/input.h"
#include "platform/object/find.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/world/world.h"

namespace {

using menus_test::MenusTest;
using menus_test::Press;
using menus_test::Shown;

constexpr const char* kMenu = "0-Main Menu";

class MainMenuTest : public MenusTest {
 protected:
  // Reads the button's own enabled flag. A button held by the exit question can still be enabled,
  // so the test for that asks IsInteractable instead. The path must exist, since the result of
  // Find is not checked.
  bool ButtonOn(const std::string& path) { return tw->Find(path)->GetComponent<Button>()->enabled(); }
  std::string ActiveScene() { return tw->world().scenes().activeSceneName(); }
  // Counts audio sources by the name of their object, which shows whether an earlier menu's music
  // is still around beside the current one.
  int MusicObjects() {
    std::vector<AudioSource*> sources;
    FindObjectsOfType<AudioSource>(sources, true);
    int n = 0;
    for (AudioSource* s : sources) n += s->gameObject()->name == "BGMusic";
    return n;
  }
};

TEST_F(MainMenuTest, TheFirstLaunchOpensWithThePrivacyPanelAndTheBackKeyOff) {
  Open(kMenu);

  EXPECT_TRUE(Shown(*tw, "Canvas/PolicyPanel"));
  EXPECT_TRUE(Shown(*tw, "Canvas/ExitBanner"));
  EXPECT_FALSE(Shown(*tw, "Canvas/ExitPopBg"));
  EXPECT_FALSE(Shown(*tw, "Canvas/Black"));
  EXPECT_FALSE(GameManager::stopEscacpe);
  // The preference was not set before opening, so this 1 was written by the menu itself; the next
  // start then counts as a later launch.
  EXPECT_EQ(tw->prefs().GetInt(pref_keys::AdsPopUp), 1);
  EXPECT_TRUE(tw->prefs().HasKey(pref_keys::ConsentSet));
  EXPECT_EQ(tw->prefs().GetInt(pref_keys::ConsentSet), 1);
  EXPECT_EQ(tw->ads().Calls(), (std::vector<std::string>{"ShowBanner", "HideCustomBanner"}));
  EXPECT_TRUE(tw->device().KeepAwake());
  EXPECT_FALSE(tw->input().multiTouchEnabled);
  EXPECT_TRUE(tw->Find("Canvas/Play")->GetComponent<Animator>()->enabled()) << "the idle animation runs";
  EXPECT_TRUE(ButtonOn("Canvas/Play")) << "the scene has it off; the menu switches it on";

  // The key is answered during a frame, so a step has to follow before the result can be read.
  tw->BackKey();
  tw->StepFrames(1);
  EXPECT_FALSE(Shown(*tw, "Canvas/ExitPopBg")) << "the back key waits for the privacy panel to close";
  EXPECT_FALSE(tw->log().Contains("Exit Button Pressed"));

  Press(*tw, "Canvas/PolicyPanel/OK");
  EXPECT_TRUE(GameManager::stopEscacpe);
  EXPECT_FALSE(Shown(*tw, "Canvas/PolicyPanel"));
  EXPECT_FALSE(Shown(*tw, "Canvas/ExitPanel"));
  EXPECT_TRUE(Shown(*tw, "Canvas/ExitBanner"));

  tw->BackKey();
  tw->StepFrames(1);
  EXPECT_TRUE(Shown(*tw, "Canvas/ExitPopBg"));
  EXPECT_TRUE(tw->log().Contains("Exit Button Pressed"));
}

TEST_F(MainMenuTest, ALaterLaunchArmsTheBackKeyAtOnceAndKeepsThePanelClosed) {
  // Must be saved before the scene opens, because the menu chooses between the two launches when
  // it starts.
  tw->prefs().SetInt(pref_keys::AdsPopUp, 1);
  Open(kMenu);
  EXPECT_TRUE(GameManager::stopEscacpe);
  EXPECT_FALSE(Shown(*tw, "Canvas/PolicyPanel"));
  EXPECT_FALSE(Shown(*tw, "Canvas/ExitBanner"));
  EXPECT_EQ(tw->prefs().GetInt(pref_keys::ConsentSet), 1) << "written at every start";

  // The privacy-policy button disarms the back key until its OK.
  Press(*tw, "Canvas/Privacy");
  EXPECT_TRUE(Shown(*tw, "Canvas/PolicyPanel"));
  EXPECT_FALSE(Shown(*tw, "Canvas/ExitPanel"));
  EXPECT_FALSE(GameManager::stopEscacpe);
  tw->BackKey();
  tw->StepFrames(1);
  EXPECT_FALSE(Shown(*tw, "Canvas/ExitPopBg"));
  Press(*tw, "Canvas/PolicyPanel/OK");
  EXPECT_TRUE(GameManager::stopEscacpe);
  EXPECT_TRUE(Shown(*tw, "Canvas/ExitBanner")) << "AdsPopUp reads 1";
}

TEST_F(MainMenuTest, WithoutAnAdLayerTheMenuAsksNothingOfIt) {
  // Set before opening: the menu makes its banner calls while it starts.
  tw->ads().SetPresent(false);
  Open(kMenu);
  EXPECT_TRUE(tw->ads().Calls().empty());
}

TEST_F(MainMenuTest, PlayLeavesForTheSelectionOnceEvenWhenPressedTwice) {
  tw->prefs().SetInt(pref_keys::AdsPopUp, 1);
  GameManager::showAds = true;
  Open(kMenu);

  Press(*tw, "Canvas/Play");
  EXPECT_TRUE(tw->log().Contains("Show Ads On Home: False"));
  EXPECT_TRUE(tw->log().Contains("Show Ads: True"));
  EXPECT_FALSE(Shown(*tw, "Canvas/Settings"));
  EXPECT_FALSE(ButtonOn("Canvas/Play"));
  EXPECT_FALSE(ButtonOn("Canvas/Privacy"));
  EXPECT_FALSE(ButtonOn("Canvas/Rate"));
  EXPECT_TRUE(ButtonOn("Canvas/Exit"));

  // Clears the first press's lines, so that a "Show Ads" line found below could only come from the
  // second.
  tw->log().Clear();
  Press(*tw, "Canvas/Play");
  EXPECT_FALSE(tw->log().Contains("Show Ads")) << "the second press reaches nothing";

  // The two steps bracket the change: still the menu one second after the presses, the loading
  // screen by two seconds. Both presses together must lead to this single departure.
  tw->StepSeconds(1.0f);
  EXPECT_EQ(ActiveScene(), kMenu) << "the transition waits 0.8 s, then fades";
  tw->StepSeconds(1.0f);
  EXPECT_EQ(ActiveScene(), "LoadingScene");
}

TEST_F(MainMenuTest, RateOpensTheStorePageOfTheRunningApplication) {
  tw->prefs().SetInt(pref_keys::AdsPopUp, 1);
  Open(kMenu);
  Press(*tw, "Canvas/Rate");
  EXPECT_EQ(tw->device().OpenedURLs(),
            (std::vector<std::string>{"https://store.example/apps/details?id=org.example.menus"}));
}

TEST_F(MainMenuTest, WhileTheSimpleSettingsPanelIsOpenOnlyTheExitButtonWorks) {
  Open(kMenu);  // first launch: the privacy panel with its OK is up
  Press(*tw, "Canvas/Settings");
  // isDrag is true while the settings panel is open; the menu's buttons go by it.
  ASSERT_TRUE(SettingHandler::isDrag);

  struct Case {
    const char* button;
  };
  const Case cases[] = {{"Canvas/Play"}, {"Canvas/Rate"}, {"Canvas/Privacy"}, {"Canvas/PolicyPanel/OK"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Press(*tw, c.button);
    EXPECT_FALSE(tw->log().Contains("Show Ads"));
    EXPECT_TRUE(tw->device().OpenedURLs().empty());
    EXPECT_TRUE(Shown(*tw, "Canvas/PolicyPanel")) << "OK does not close it";
    EXPECT_TRUE(Shown(*tw, "Canvas/ExitPanel")) << "Privacy does not hide it";
    // It stays false because OK was ignored: an OK that worked would have armed the back key, as
    // in the first-launch test.
    EXPECT_FALSE(GameManager::stopEscacpe);
    EXPECT_TRUE(ButtonOn("Canvas/Play"));
  }
  // Longer than Play needs to leave the menu, so a press that had been accepted would show up
  // here.
  tw->StepSeconds(2);
  EXPECT_EQ(ActiveScene(), kMenu);

  Press(*tw, "Canvas/Exit");
  EXPECT_TRUE(Shown(*tw, "Canvas/ExitPopBg"));
  EXPECT_TRUE(Shown(*tw, "Canvas/Black"));
  // It was false up to this point, so the exit button arms the back key even though the privacy
  // panel was never confirmed.
  EXPECT_TRUE(GameManager::stopEscacpe);
  EXPECT_TRUE(tw->log().Contains("Exit Button Pressed"));

  // Closed again, the same buttons answer.
  Press(*tw, "Canvas/SetPanel/Cross");
  ASSERT_FALSE(SettingHandler::isDrag);
  // The exit question has to be answered first, since it blocks the Rate button behind it.
  Press(*tw, "Canvas/ExitPopBg/No");
  Press(*tw, "Canvas/Rate");
  // The list covers the whole test, so one entry also confirms that the Rate press under the open
  // settings panel opened nothing.
  EXPECT_EQ(tw->device().OpenedURLs().size(), 1u);
}

// The exit question blocks the menu behind it: the blocker's buttons stop answering, so a tap on
// Play behind the question starts nothing.
TEST_F(MainMenuTest, TheExitButtonBlocksTheMenuBehindTheQuestion) {
  tw->prefs().SetInt(pref_keys::AdsPopUp, 1);
  Open(kMenu);
  // Checked before the exit press, so that the refusal below can be put down to the question and
  // not to how the scene set the buttons up.
  for (const char* button : {"Canvas/Play", "Canvas/Rate", "Canvas/Privacy"})
    ASSERT_TRUE(tw->Find(button)->GetComponent<Button>()->IsInteractable()) << button;
  Press(*tw, "Canvas/Exit");
  ASSERT_TRUE(Shown(*tw, "Canvas/ExitPopBg"));
  for (const char* button : {"Canvas/Play", "Canvas/Rate", "Canvas/Privacy"}) {
    SCOPED_TRACE(button);
    EXPECT_FALSE(tw->Find(button)->GetComponent<Button>()->IsInteractable());
  }
  tw->Find("Canvas/ExitPopBg")->SetActive(false);  // out of the finger's way, still unanswered
  Press(*tw, "Canvas/Play");
  tw->StepSeconds(2);
  EXPECT_EQ(ActiveScene(), kMenu);
}

TEST_F(MainMenuTest, TheBackgroundMusicOutlivesSceneLoadsAndEachMenuStartReplacesIt) {
  tw->prefs().SetInt(pref_keys::AdsPopUp, 1);
  Open(kMenu);
  GameObject* first = MainMenuManager::bgMusic.Get();
  ASSERT_NE(first, nullptr);
  // The persistent scene is not replaced by a scene load, which is why the same object is still
  // playing in the selection scene.
  EXPECT_EQ(first->scene(), &tw->world().persistentScene());
  EXPECT_TRUE(tw->audio().IsAudible("BGMusic"));

  Open("1-Selection");
  EXPECT_EQ(MainMenuManager::bgMusic.Get(), first);
  EXPECT_TRUE(tw->audio().IsAudible("BGMusic")) << "it plays on in the next scene";

  Open(kMenu);
  tw->StepFrames(1);
  GameObject* second = MainMenuManager::bgMusic.Get();
  ASSERT_NE(second, nullptr);
  // A different object, together with the count of one below, shows a replacement: neither the old
  // music kept nor a second one playing over it.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->scene(), &tw->world().persistentScene());
  EXPECT_EQ(MusicObjects(), 1) << "the old music object is gone";
  EXPECT_TRUE(tw->audio().IsAudible("BGMusic"));
}

TEST_F(MainMenuTest, TheMusicStartsAtTheRecordsVolumeOrSilentWhenSwitchedOff) {
  struct Case {
    const char* name;
    bool musicState;
    float bgMusicVolume;
    float heard;
  };
  // Both cases use the same volume, so the silence in the second comes from the switch alone. The
  // values are set before each opening because the music starts with the menu.
  const Case cases[] = {{"music on", true, 0.6f, 0.6f}, {"music off", false, 0.6f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::musicState = c.musicState;
    GameManager::bgMusicVolume = c.bgMusicVolume;
    Open(kMenu);
    EXPECT_NEAR(tw->audio().AudibleVolume("BGMusic"), c.heard, 1e-4);
  }
}

}  // namespace
