/*
 * Drives two AdLayer implementations through the same calls: the absent one must log nothing, and
 * the recording one must list the calls by name. CallEverything fixes the order that the
 * recorder's expected list repeats, so the two have to change together.
 */
#include "platform/ads/ad_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/absent_ad_layer.h"
#include "platform/ads/recording_ad_layer.h"
#include "platform/log/debug_log.h"

namespace {

void CallEverything(AdLayer& ads) {
  ads.InitializeKits();
  ads.ShowBanner();
  ads.HideBanner();
  ads.ShowCustomBanner();
  ads.HideCustomBanner();
  ads.ShowInterstitial();
}

}  // namespace

TEST(AdLayer, TheAbsentLayerReportsAbsentAndSkipsQuietly) {
  // The capture has to be alive before the calls, or an unwanted line would be missed and the
  // emptiness check would prove nothing.
  LogCapture log(true);
  AbsentAdLayer absent;
  AdLayer& ads = absent;
  EXPECT_FALSE(ads.IsPresent());
  CallEverything(ads);
  EXPECT_TRUE(log.Lines().empty()) << "no log line for skipped requests";
}

TEST(AdLayer, TheRecorderKeepsEveryCallInOrder) {
  RecordingAdLayer recorder;
  EXPECT_TRUE(recorder.IsPresent());
  CallEverything(recorder);
  // A repeated request becomes a second entry and is not merged with the first.
  recorder.ShowBanner();
  EXPECT_EQ(recorder.Calls(), (std::vector<std::string>{"InitializeKits", "ShowBanner", "HideBanner",
                                                        "ShowCustomBanner", "HideCustomBanner",
                                                        "ShowInterstitial", "ShowBanner"}));
  recorder.Clear();
  EXPECT_TRUE(recorder.Calls().empty());

  recorder.SetPresent(false);
  EXPECT_FALSE(recorder.IsPresent());
  recorder.HideBanner();
  EXPECT_EQ(recorder.Calls(), std::vector<std::string>{"HideBanner"}) << "records even when absent";
}
