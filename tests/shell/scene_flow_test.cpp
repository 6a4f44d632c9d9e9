/*
 * Steps scenes frame by frame and times what happens: the splash's typing, the change from one
 * scene to another, and a room's return button. A transition waits first in game time, then in
 * real time while the screen darkens, and ends in LoadingScene with the target number in its
 * static SceneNumber. The loops poll after each single frame and note when a state first changes,
 * which is why the tolerances are two frames or slightly more. The time scale, GameManager's flags
 * and SceneNumber do not belong to the open scene, so they can carry over into the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/recording_audio_backend.h"
#include "platform/device/headless_device_services.h"
#include "platform/ads/recording_ad_layer.h"
#include "platform/object/lifecycle.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/exit_button_handler.h"
#include "shell/scene_transition.h"
#include "shell/screen_fader.h"
#include "shell/splash.h"
#include "flow_fixture.h"

namespace flow_test {
namespace {

using SceneFlowTest = FlowTest;

TEST_F(SceneFlowTest, SplashTypesItsMessageLetterByLetterWithItsSoundThenOpensBuildPositionOne) {
  tw->world().time().timeScale = 0;  // left paused by whatever ran before: the splash restarts the clock
  Open("Splash");
  const std::string want = " LOADING\nPLEASE WAIT\n...";

  struct Change {
    double at;
    std::string text;
    int sounds;
  };
  std::vector<Change> changes;
  // Must equal the text that Message holds before typing starts. Any difference would be recorded
  // as one more change and make the count below too high.
  std::string last = "left by the designer";
  double openedMenuAt = -1;
  // If the splash never leaves, the loop ends at 4 s with openedMenuAt still -1, and the check
  // against 3.0 fails instead of the test hanging.
  while (RealTime() < 4 && openedMenuAt < 0) {
    tw->StepFrames(1);
    if (SceneName() != "Splash") {
      openedMenuAt = GameTime();
      break;
    }
    const std::string now = Get<Text>("Canvas/Message")->text;
    // The sound count is read in the same frame as the new text, so a sound that starts late shows
    // up as a mismatch for that letter.
    if (now != last) changes.push_back({GameTime(), now, tw->audio().Count(AudioEvent::Play, "Splash")});
    last = now;
  }

  ASSERT_EQ(changes.size(), want.size()) << "one change a letter, the designer's text cleared with the first";
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE("letter " + std::to_string(i + 1));
    EXPECT_EQ(changes[i].text, want.substr(0, i + 1));
    EXPECT_EQ(changes[i].sounds, static_cast<int>(i + 1)) << "the typing sound starts again at every letter";
    // The message has 24 characters, so the last one (i = 23) is due at 0.2 + 2.3 = 2.5 s, half a
    // second before the menu opens.
    const double expectedAt = 0.2 + 0.1 * static_cast<double>(i);
    // The tolerance grows by 0.001 s a letter, room for small delays that add up: 0.023 s on top
    // of the two frames at i = 23.
    EXPECT_NEAR(changes[i].at, expectedAt, 2 * kFrame + 0.01 * i / 10);
  }
  EXPECT_FLOAT_EQ(tw->world().time().timeScale, 1);
  EXPECT_NEAR(openedMenuAt, 3.0, 2 * kFrame) << "SceneTime is 3 s";
  EXPECT_EQ(SceneName(), "0-Main Menu") << "build position 1 of the catalogue";
}

TEST_F(SceneFlowTest, TransitionWaitsGameTimeForTheButtonThenRealTimeForTheFade) {
  struct Case {
    const char* name;
    float fadingSpeed;  // 0: the scene has no fader
    double fadeStartsAt;
    double loadsAt;
  };
  // The fader's speed is taken as the length of the second wait in seconds: 0.8 + 0.4 = 1.2 for
  // the faster one.
  const Case cases[] = {
      {"the default fader: 0.8 s + 0.8 s", 0.8f, 0.8, 1.6},
      {"a faster fader waits its own FadingSpeed", 0.4f, 0.8, 1.2},
      {"no fader: the default wait and nothing to darken", 0, 0.8, 1.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reopened for each case, so a changed speed or a destroyed fader does not reach the next one.
    Open("2-Kitchen");
    auto* fader = Get<ScreenFader>("Fader");
    ASSERT_NE(fader, nullptr);
    if (c.fadingSpeed > 0) {
      fader->FadingSpeed = c.fadingSpeed;
    } else {
      Destroy(fader->gameObject());
    }
    tw->StepFrames(1);
    const double start = RealTime();
    Get<ExitButtonHandler>("Canvas/Back")->StartCoroutine(SceneTransition(4));
    double fadeAt = -1;
    double loadAt = -1;
    while (RealTime() - start < 3 && loadAt < 0) {
      tw->StepFrames(1);
      // The scene name is tested first, so a fader in the new scene is not mistaken for the start
      // of the fade. Without a fader, instance is null and fadeAt stays -1, hence the condition on
      // the check below.
      if (SceneName() == "LoadingScene") loadAt = RealTime() - start;
      else if (fadeAt < 0 && ScreenFader::instance && ScreenFader::instance->FadingDirection == 1)
        fadeAt = RealTime() - start;
    }
    if (c.fadingSpeed > 0) {
      EXPECT_NEAR(fadeAt, c.fadeStartsAt, 2 * kFrame);
    }
    EXPECT_NEAR(loadAt, c.loadsAt, 2 * kFrame);
    EXPECT_EQ(LoadingScene::SceneNumber, 4);
  }
}

TEST_F(SceneFlowTest, AtTimeScaleZeroOnlyTheFadePartOfTheTransitionGoesOn) {
  Open("2-Kitchen");
  tw->StepFrames(1);
  Get<ExitButtonHandler>("Canvas/Back")->StartCoroutine(SceneTransition(0));
  Time::SetTimeScale(0);
  // Longer than the whole 1.6 s transition: if the first wait ran on real time, the fade would
  // have begun by now.
  tw->StepSeconds(3);
  EXPECT_EQ(ScreenFader::instance->FadingDirection, -1) << "the game-time wait stands still";
  EXPECT_EQ(SceneName(), "2-Kitchen");

  Time::SetTimeScale(1);
  double fadeAt = -1;
  const double resumed = RealTime();
  while (fadeAt < 0 && RealTime() - resumed < 2) {
    tw->StepFrames(1);
    if (ScreenFader::instance->FadingDirection == 1) fadeAt = RealTime() - resumed;
  }
  // The full 0.8 s is still to come after resuming, because none of it passed while the clock
  // stood still.
  EXPECT_NEAR(fadeAt, 0.8, 2 * kFrame);

  Time::SetTimeScale(0);  // paused again while the screen darkens: the real-time wait goes on
  const double paused = RealTime();
  const double loadedAt = StepUntilScene("LoadingScene", 2);
  ASSERT_GE(loadedAt, 0);
  // Counted from the second pause, which follows the start of the fade at once, so this is the
  // fade's own length.
  EXPECT_NEAR(loadedAt - paused, 0.8, 2 * kFrame);
  EXPECT_EQ(LoadingScene::SceneNumber, 0);
}

TEST_F(SceneFlowTest, TheReturnButtonLeavesARoomForTheSelection) {
  struct Case {
    const char* name;
    bool sceneHasManagerAndBlocker;
  };
  const Case cases[] = {{"a room with a GameManager and a blocker", true},
                        {"a room without them still leaves", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case sets GameManager::showAds, which the second expects to be false, so the cases
    // must not share a run.
    FreshRun();
    Open("2-Kitchen");
    if (!c.sceneHasManagerAndBlocker) {
      Destroy(tw->Find("GameManager"));
      Destroy(tw->Find("Blocker"));
    }
    tw->StepFrames(1);
    GameManager::isEmojo = true;  // an emoji menu was open on a character
    GameManager::touch_count = 1;
    tw->ads().Clear();

    tw->Tap(CentreOf("Canvas/Back"));
    EXPECT_EQ(GameManager::showAds, c.sceneHasManagerAndBlocker) << "the return counts for the advertisements";
    EXPECT_FALSE(GameManager::isEmojo);
    EXPECT_EQ(GameManager::touch_count, 0);
    EXPECT_EQ(Get<Button>("Canvas/Toy")->interactable, !c.sceneHasManagerAndBlocker) << "the room's props are off";
    EXPECT_EQ(SceneName(), "2-Kitchen") << "the button's moment first";

    ASSERT_GE(StepUntilScene("LoadingScene", 2), 0);
    // Number 1 leads to 1-Selection here, while build position 1 in the splash test is the main
    // menu: the two numberings differ.
    EXPECT_EQ(LoadingScene::SceneNumber, 1);
    EXPECT_GE(StepUntilScene("1-Selection", 4), 0);
  }
}

}  // namespace
}  // namespace flow_test
