/*
 * Plays the room selection as a visitor would: the demonstration scroll of a first visit, later
 * visits without it, and the choice of a room. The Scroll preference decides between the first
 * two; it is read as 0 until the demonstration ends and is then 1. A chosen room locks the list,
 * starts the fade and goes through LoadingScene, where the advertisement armed by the choice is
 * requested.
 */
#include "shell/selection_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pref_keys.h"
#include "flow_fixture.h"
#include "platform/ads/recording_ad_layer.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/prefs/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/scrollbar.h"
#include "shell/screen_fader.h"

namespace flow_test {
namespace {

constexpr const char* kRoom2 = "Canvas/List/Content/Room2";
constexpr const char* kRoom3 = "Canvas/List/Content/Room3";

class SelectionScriptTest : public FlowTest {
 protected:
  void OpenSelection(int scrollPref) {
    // With 0 nothing is written, so the first visit runs without a stored value. The preference
    // has to be in place before the scene opens.
    if (scrollPref) tw->prefs().SetInt(pref_keys::Scroll, scrollPref);
    tw->ads().Clear();
    Open("1-Selection");
    tw->StepFrames(1);
  }
  bool RoomsPressable() {
    return Get<Button>(kRoom2)->IsInteractable() && Get<Button>(kRoom3)->IsInteractable();
  }
  int ChooseSounds() { return tw->audio().Count(AudioEvent::OneShot, "sounds/choose.wav"); }
  Scrollbar* Bar() { return Get<Scrollbar>("Canvas/List/Bar"); }
};

TEST_F(SelectionScriptTest, TheFirstVisitGlidesThroughTheListOnceBeforeTheRoomsCanBeChosen) {
  OpenSelection(0);
  const std::vector<std::string> banners{"ShowBanner", "HideCustomBanner"};
  EXPECT_EQ(tw->ads().Calls(), banners);
  const float contentStartX = Get<RectTransform>("Canvas/List/Content")->anchoredPosition.x;

  float highest = 0;
  float contentFurthestX = contentStartX;
  bool pressedDuring = false;
  int frames = 0;
  // The cap of 300 frames, 5 s at 60 Hz, ends the loop if the rooms never become pressable; the
  // ASSERT after it then fails.
  while (!RoomsPressable() && frames < 300) {
    if (frames == 30) {
      tw->Tap(CentreOf(kRoom2));  // too early: nothing happens
      pressedDuring = ChooseSounds() > 0;
      // Adds the frames that the tap itself takes, so the total compared with 100 stays right.
      frames += 2;
    }
    tw->StepFrames(1);
    ++frames;
    highest = std::max(highest, Bar()->value);
    contentFurthestX = std::min(contentFurthestX, Get<RectTransform>("Canvas/List/Content")->anchoredPosition.x);
    // Skipped in the frame that frees the rooms, since the preference is written by then.
    if (!RoomsPressable()) {
      EXPECT_EQ(tw->prefs().GetInt(pref_keys::Scroll), 0) << "written only when the demonstration ends";
    }
  }
  ASSERT_TRUE(RoomsPressable());
  EXPECT_FALSE(pressedDuring);
  EXPECT_GE(highest, 0.99f) << "to the end of the list";
  EXPECT_LT(contentFurthestX, contentStartX - 100) << "the list itself moved with its bar";
  EXPECT_FLOAT_EQ(Bar()->value, 0) << "and back to the start";
  // Steps of 0.01 from 0 to 1 make 100 frames. That leaves no time for a slow way back, so the bar
  // returns to 0 in one go.
  EXPECT_NEAR(frames, 100, 5) << "0.01 of the bar a step, a step every 0.01 s (one frame at 60 Hz)";
  EXPECT_EQ(tw->prefs().GetInt(pref_keys::Scroll), 1);
  EXPECT_TRUE(Get<Button>("Canvas/Settings")->gameObject()->activeSelf());
}

TEST_F(SelectionScriptTest, ALaterVisitLetsTheRoomsBeChosenAtOnce) {
  OpenSelection(1);
  EXPECT_TRUE(RoomsPressable());
  tw->StepSeconds(1);
  EXPECT_FLOAT_EQ(Bar()->value, 0) << "no demonstration";
}

TEST_F(SelectionScriptTest, ChoosingARoomLocksTheListAndLeavesForTheRoomOnce) {
  GameManager::maxSceneCounter = 5;  // each call only counts: a second call would show
  OpenSelection(1);
  tw->Tap(CentreOf(kRoom3));
  EXPECT_EQ(ChooseSounds(), 1);
  EXPECT_FALSE(tw->Find("Canvas/Settings")->activeSelf());
  // The button components themselves are switched off here, not just their interactable flag.
  EXPECT_FALSE(Get<Button>(kRoom2)->enabled());
  EXPECT_FALSE(Get<Button>(kRoom3)->enabled());
  EXPECT_EQ(GameManager::sceneCounter, 1) << "ShowAdsOnScene was called";
  EXPECT_EQ(Get<ScreenFader>("Fader")->FadingDirection, 1) << "the fade starts at once";

  tw->Tap(CentreOf(kRoom3));  // pressed again, and the other room too
  tw->Tap(CentreOf(kRoom2));
  EXPECT_EQ(ChooseSounds(), 1);
  EXPECT_EQ(GameManager::sceneCounter, 1);

  ASSERT_GE(StepUntilScene("LoadingScene", 2), 0);
  // The later tap on Room2 must not replace the number stored by the first choice.
  EXPECT_EQ(LoadingScene::SceneNumber, 3);
  EXPECT_GE(StepUntilScene("3-Bedroom", 4), 0) << "one room opened: the first one chosen";
}

TEST_F(SelectionScriptTest, ChoosingARoomArmsTheAdvertisementForItsLoadingScreen) {
  OpenSelection(1);
  tw->Tap(CentreOf(kRoom2));
  EXPECT_TRUE(GameManager::showAds);
  ASSERT_GE(StepUntilScene("2-Kitchen", 6), 0);
  int requests = 0;
  // Each comparison adds 1 or 0. The call list was cleared before the scene opened, so the
  // requests belong to this visit.
  for (const std::string& call : tw->ads().Calls()) requests += call == "ShowInterstitial";
  EXPECT_EQ(requests, 1);
  // The request uses the flag up, so the next loading screen does not ask again on account of this
  // choice.
  EXPECT_FALSE(GameManager::showAds);
}

}  // namespace
}  // namespace flow_test
