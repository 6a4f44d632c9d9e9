/*
 * Runs the loading scene frame by frame and checks its bars, percentage, typed message, banner and
 * advertisement requests, and the scene it opens. The tests set class-level inputs
 * (`LoadingScene::SceneNumber` and the two `GameManager` flags) before opening the scene, then
 * read the UI objects, the recorded ad calls and the log. The times follow from one rate: the bars
 * gain 0.3 a second, 0.005 a frame at 60 frames a second, so they are half full at 1.67 s and full
 * at 3.33 s. A number outside the catalogue keeps the loading screen up, which lets its final
 * state be read.
 */
#include "shell/loading_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ads/recording_ad_layer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/screen_fader.h"
#include "support/allocation_counter.h"
#include "flow_fixture.h"

namespace flow_test {
namespace {

using LoadingSceneTest = FlowTest;

// Adds one for an exact match and zero otherwise, so banner calls in the same record do not count.
int Interstitials(const RecordingAdLayer& ads) {
  int n = 0;
  for (const std::string& call : ads.Calls()) n += call == "ShowInterstitial";
  return n;
}

TEST_F(LoadingSceneTest, SaysWhetherAnAdvertisementIsComingAndSwapsTheBanners) {
  struct Case {
    const char* name;
    bool showAds, showAdsOnHome, adsPresent;
    const char* message;
    // Compared as a whole list, so order matters and an extra call fails; the empty list means
    // that no request at all was made.
    std::vector<std::string> startCalls;
  };
  const Case cases[] = {
      {"nothing armed", false, false, true, " LOADING\nPLEASE WAIT...", {"HideBanner", "ShowCustomBanner"}},
      {"an advertisement armed", true, false, true, " LOADING AD\nPLEASE WAIT...", {"HideBanner", "ShowCustomBanner"}},
      {"armed by the home button", false, true, true, " LOADING AD\nPLEASE WAIT...", {"HideBanner", "ShowCustomBanner"}},
      {"no ad layer: no banner requests", true, true, false, " LOADING AD\nPLEASE WAIT...", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun();
    // The flags have to be set before the scene opens: the message is already checked after its
    // first frame.
    GameManager::showAds = c.showAds;
    GameManager::showAdsOnHome = c.showAdsOnHome;
    tw->ads().SetPresent(c.adsPresent);
    tw->ads().Clear();
    LoadingScene::SceneNumber = 2;
    Open("LoadingScene");
    tw->StepFrames(1);
    auto* loading = Get<LoadingScene>("Loading");
    EXPECT_EQ(loading->objective_text, c.message);
    EXPECT_EQ(tw->ads().Calls(), c.startCalls);
    // 0.2 s, then a letter every 0.3 s: four letters by 1.1 s.
    tw->StepSeconds(1.1f);
    // The leading space counts as a letter, so the text here is " LOA". The letters come at 0.2,
    // 0.5, 0.8 and 1.1 s, and the fifth is not due until 1.4 s.
    EXPECT_EQ(Get<Text>("Canvas/Message")->text, std::string(c.message).substr(0, 4));
  }
}

TEST_F(LoadingSceneTest, BarsFillIn3And1ThirdSecondsAndTheSceneChangesTheFrameAfterTheyAreFull) {
  LoadingScene::SceneNumber = 3;
  Open("LoadingScene");
  auto* bar1 = Get<Image>("Canvas/Bar1");
  auto* bar2 = Get<Image>("Canvas/Bar2");
  // From 0.7 the remaining 0.3 would fill in 1 s, so a scene that kept these values would fail the
  // 3.33 s check below.
  bar1->fillAmount = bar2->fillAmount = 0.7f;  // the scene starts them empty, whatever the content says

  std::vector<std::string> percents;
  int framesSeenFull = 0;
  double changedAt = -1;
  std::string typedAtChange;
  int directionBeforeChange = 0;
  // If the scene never changes, the loop ends at 5 s with changedAt still -1, which the first
  // assertion after it catches.
  while (RealTime() < 5) {
    tw->StepFrames(1);
    if (SceneName() != "LoadingScene") {
      changedAt = RealTime();
      break;
    }
    // Sampled only while the loading scene is active, because these objects belong to it. What
    // remains after the loop is therefore the state one frame before the change.
    percents.push_back(Get<Text>("Canvas/Percent")->text);
    framesSeenFull += bar1->fillAmount >= 1;
    typedAtChange = Get<Text>("Canvas/Message")->text;
    directionBeforeChange = Get<ScreenFader>("Fader")->FadingDirection;
    EXPECT_NEAR(bar1->fillAmount, bar2->fillAmount, 1e-6) << "both bars fill alike";
  }
  ASSERT_GT(changedAt, 0);
  EXPECT_NEAR(changedAt, 10.0 / 3.0 + kFrame, 2 * kFrame);
  EXPECT_EQ(SceneName(), "3-Bedroom");
  EXPECT_EQ(framesSeenFull, 1) << "the frame after a bar is seen full opens the scene";
  ASSERT_FALSE(percents.empty());
  // One frame fills 0.005, or 0.5 %, which shows as 0% or 1% after rounding; a bar left at 0.7
  // would start near 70%.
  EXPECT_LE(std::stoi(percents.front()), 1) << percents.front();
  EXPECT_EQ(percents.back(), "100%");
  int previous = -1;
  for (const std::string& p : percents) {
    ASSERT_EQ(p.back(), '%') << p;
    const int value = std::stoi(p);
    // Repeats are allowed: at half a percent a frame, a whole number stays up for about two
    // frames. Starting from -1 lets a first value of 0 pass.
    EXPECT_GE(value, previous) << "counts up";
    previous = value;
  }
  EXPECT_EQ(directionBeforeChange, -1) << "read before the last frame, which turns the fade round";
  // The message has 23 letters, so typing it would take 0.2 + 22 * 0.3 = 6.8 s, about twice the
  // time the bars need.
  EXPECT_LT(typedAtChange.size(), std::string(" LOADING\nPLEASE WAIT...").size()) << "the scene does not wait for the typing";
  EXPECT_EQ(tw->ads().Calls().back(), "HideBanner");
  EXPECT_TRUE(tw->log().Contains(".....................Loading The Desired Scene....................."));
}

// The percentage is the fill rounded to a whole number, not cut: 45.99 shows as 46%.
TEST_F(LoadingSceneTest, ThePercentageIsTheFillRoundedToAWholeNumber) {
  LoadingScene::SceneNumber = 3;
  Open("LoadingScene");
  auto* bar1 = Get<Image>("Canvas/Bar1");
  auto* bar2 = Get<Image>("Canvas/Bar2");
  tw->StepFrames(1);  // the scene has started its bars empty
  // A frame adds 0.3 / 60 = 0.005: from 0.4549 the fill reaches 0.4599.
  bar1->fillAmount = bar2->fillAmount = 0.4549f;
  tw->StepFrames(1);
  ASSERT_NEAR(bar1->fillAmount, 0.4599f, 1e-4);
  EXPECT_EQ(Get<Text>("Canvas/Percent")->text, "46%");
  for (int frame = 0; frame < 30; ++frame) {
    tw->StepFrames(1);
    // From 45.99 the fill goes on to 46.49, 46.99 and so on, never landing on an exact half, so a
    // small float error does not decide which way it rounds.
    EXPECT_EQ(Get<Text>("Canvas/Percent")->text, std::to_string(std::lround(bar2->fillAmount * 100)) + "%");
  }
}

TEST_F(LoadingSceneTest, TheLastFrameTurnsTheFaderRound) {
  LoadingScene::SceneNumber = 9;  // stays on the loading screen, so its last state can be read
  Open("LoadingScene");
  // The bars are full at 3.33 s, so 3.5 s leaves about ten frames for the last step to have run.
  tw->StepSeconds(3.5f);
  EXPECT_TRUE(Get<LoadingScene>("Loading")->barFilled);
  EXPECT_EQ(Get<ScreenFader>("Fader")->FadingDirection, 1);
}

TEST_F(LoadingSceneTest, AnArmedAdvertisementIsRequestedOnceHalfWayAndDisarmed) {
  struct Case {
    const char* name;
    bool showAds, showAdsOnHome, adsPresent;
    int requests;
    // Compared exactly, including the trailing space in "Enter Show ADs ", which tells that line
    // from the home button's.
    std::vector<std::string> logLines;  // in order
  };
  const Case cases[] = {
      {"nothing armed: no request", false, false, true, 0, {}},
      {"showAds: one request", true, false, true, 1, {"Enter Show ADs "}},
      {"showAdsOnHome: one request", false, true, true, 1, {"Enter Show ADs On Home"}},
      {"both: two requests, showAds first", true, true, true, 2, {"Enter Show ADs ", "Enter Show ADs On Home"}},
      {"no ad layer: the flag is consumed, nothing asked", true, false, false, 0, {"Enter Show ADs "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun();
    GameManager::showAds = c.showAds;
    GameManager::showAdsOnHome = c.showAdsOnHome;
    tw->ads().SetPresent(c.adsPresent);
    tw->ads().Clear();
    tw->log().Clear();
    LoadingScene::SceneNumber = 0;
    Open("LoadingScene");
    // The cases share one test, so times are measured from the opening of each case's scene.
    const double start = RealTime();
    double firstRequestAt = -1;
    bool consumedBeforeHalfWay = false;
    while (SceneName() == "LoadingScene" && RealTime() - start < 5) {
      tw->StepFrames(1);
      if (firstRequestAt < 0 && Interstitials(tw->ads()) > 0) firstRequestAt = RealTime() - start;
      // 1.6 s is four frames short of half way, with the fill at 0.48. The flags are compared with
      // the case's own values, so a flag that began false does not count as consumed.
      if (RealTime() - start < 1.6 &&
          (GameManager::showAds != c.showAds || GameManager::showAdsOnHome != c.showAdsOnHome)) {
        consumedBeforeHalfWay = true;
      }
    }
    EXPECT_EQ(SceneName(), "0-Main Menu");
    EXPECT_EQ(Interstitials(tw->ads()), c.requests);
    if (c.requests > 0) {
      EXPECT_NEAR(firstRequestAt, 10.0 / 6.0, 2 * kFrame) << "when the bars pass 50 %";
    }
    EXPECT_FALSE(consumedBeforeHalfWay);
    EXPECT_FALSE(GameManager::showAds);
    EXPECT_FALSE(GameManager::showAdsOnHome);
    // Keeps the lines that begin with the prefix, in log order, which is how the case with both
    // flags proves that showAds goes first.
    std::vector<std::string> adLines;
    for (const LogLine& line : tw->log().Lines())
      if (line.text.rfind("Enter Show ADs", 0) == 0) adLines.push_back(line.text);
    EXPECT_EQ(adLines, c.logLines);
  }
}

TEST_F(LoadingSceneTest, LoadSceneRemembersTheNumberAndOpensTheCatalogueSceneThroughTheLoadingScreen) {
  struct Case {
    int number;
    const char* opens;
  };
  const Case cases[] = {{0, "0-Main Menu"}, {1, "1-Selection"}, {2, "2-Kitchen"}, {6, "6-yard"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opens);
    Open("0-Main Menu");
    // For number 0 the start and the target have the same name, so the LoadingScene check in
    // between is what shows that a load took place.
    LoadingScene::LoadScene(c.number);
    EXPECT_EQ(SceneName(), "0-Main Menu") << "opened at the end of the frame";
    tw->StepFrames(1);
    EXPECT_EQ(SceneName(), "LoadingScene");
    EXPECT_GE(StepUntilScene(c.opens, 4), 0);
    EXPECT_EQ(LoadingScene::SceneNumber, c.number) << "kept across scene loads";
  }
}

TEST_F(LoadingSceneTest, ANumberOutsideTheCatalogueStaysOnTheFullLoadingScreen) {
  // One number below the catalogue and one just past its last entry, 6.
  for (int number : {-1, 7}) {
    SCOPED_TRACE(number);
    tw->log().Clear();
    LoadingScene::SceneNumber = number;
    Open("LoadingScene");
    // Runs about 1.67 s past the moment the bars are full, some hundred frames in which a repeated
    // attempt would add another log line.
    tw->StepSeconds(5);
    EXPECT_EQ(SceneName(), "LoadingScene");
    EXPECT_FLOAT_EQ(Get<Image>("Canvas/Bar2")->fillAmount, 1);
    EXPECT_EQ(Get<Text>("Canvas/Percent")->text, "100%");
    int attempts = 0;
    for (const LogLine& line : tw->log().Lines()) attempts += line.text.find("Loading The Desired Scene") != std::string::npos;
    EXPECT_EQ(attempts, 1) << "asked once, then the screen just stays";
  }
}

TEST_F(LoadingSceneTest, AFrameOfFillingAllocatesNothing) {
  LoadingScene::SceneNumber = 2;
  Open("LoadingScene");
  tw->StepSeconds(0.5f);
  auto* loading = Get<LoadingScene>("Loading");
  // Counting begins after the lookup, and Update is called directly, so the rest of a world frame
  // stays out of the count. The fill goes from about 0.15 to 0.3, short of the half-way and full
  // steps, which do more work than a plain frame.
  CountAllocations count;
  for (int i = 0; i < 30; ++i) loading->Update();
  EXPECT_EQ(count.count(), 0u);
}

}  // namespace
}  // namespace flow_test
