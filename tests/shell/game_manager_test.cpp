/*
 * Checks how GameManager decides that an advertisement is due and what outlives a scene. Its
 * record is static, so it carries over from scene to scene and would also leak from test to test,
 * while the component behind GameManager::instance belongs to the scene that holds it. The fixture
 * therefore resets the record around each test and loads a room with a GameManager in it.
 */
#include <gtest/gtest.h>

#include "core/pref_keys.h"
#include "platform/device/headless_device_services.h"
#include "platform/object/game_object.h"
#include "platform/testing/test_world.h"
#include "shell/game_manager.h"
#include "shell/shell_registry.h"

namespace {

constexpr const char* kRoom = R"({ "name": "Selection", "objects": [
  { "name": "GameManager", "components": [ { "type": "GameManager" } ] } ] })";

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset before the room loads, so that its component starts from fresh values.
    GameManager::record = GameRecord{};  // a fresh run of the application
    TestWorldOptions o;
    o.registerComponents = &RegisterShellComponents;
    tw = std::make_unique<TestWorld>(o);
    ASSERT_TRUE(tw->LoadSceneJson(kRoom, "Selection")) << tw->loadErrors();
  }
  void TearDown() override { GameManager::record = GameRecord{}; }
  std::unique_ptr<TestWorld> tw;
};

TEST_F(GameManagerTest, ShowAdsOnSceneArmsOnEveryNPlusFirstCallWhenTheNetworkIsThere) {
  struct Case {
    const char* name;
    int maxSceneCounter;
    bool network;
    std::vector<bool> showAdsAfterEachCall;
    std::vector<int> counterAfterEachCall;
  };
  // With a maximum of 2 the counter goes 1, 2, and the call that finds it at 2 arms and sets it
  // back to 0. The calls that only count leave an armed flag standing, hence true on the fourth
  // and fifth.
  const Case cases[] = {
      {"every call arms with the start value 0", 0, true, {true, true, true}, {0, 0, 0}},
      {"no network: never armed", 0, false, {false, false, false}, {0, 0, 0}},
      {"two calls only count, the third arms", 2, true, {false, false, true, true, true, true}, {1, 2, 0, 1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::record = GameRecord{};
    GameManager::maxSceneCounter = c.maxSceneCounter;
    tw->device().SetNetworkReachable(c.network);
    for (size_t i = 0; i < c.showAdsAfterEachCall.size(); ++i) {
      GameManager::instance->ShowAdsOnScene();
      EXPECT_EQ(GameManager::showAds, c.showAdsAfterEachCall[i]) << "call " << i + 1;
      EXPECT_EQ(GameManager::sceneCounter, c.counterAfterEachCall[i]) << "call " << i + 1;
    }
  }
}

TEST_F(GameManagerTest, ACallWithoutNetworkClearsAStillArmedAdvertisement) {
  // A fresh record has a maximum of 0 and the device starts with a network, so the first call
  // arms.
  GameManager::instance->ShowAdsOnScene();
  ASSERT_TRUE(GameManager::showAds);
  tw->device().SetNetworkReachable(false);
  GameManager::instance->ShowAdsOnScene();
  EXPECT_FALSE(GameManager::showAds);
}

TEST_F(GameManagerTest, TheRecordKeepsItsValuesAcrossSceneLoadsAndStartsFreshEachRun) {
  EXPECT_TRUE(GameManager::soundState);
  EXPECT_FLOAT_EQ(GameManager::gameSpeed, 0.5f);
  EXPECT_FLOAT_EQ(GameManager::record.cameraAspect, 4.0f / 3.0f);
  EXPECT_EQ(GameManager::record.sortingOrder, 16);
  EXPECT_EQ(GameManager::record.numberOfScenes, 6);
  EXPECT_TRUE(GameManager::record.showPopUp);

  GameManager::soundState = false;  // the sound button
  // This scene has no GameManager, so nothing sets the instance again after the old component
  // goes.
  ASSERT_TRUE(tw->LoadSceneJson(R"({ "name": "Kitchen", "objects": [] })", "Kitchen"));
  tw->StepFrames(2);
  EXPECT_FALSE(GameManager::soundState) << "a scene load keeps the record";
  EXPECT_EQ(GameManager::instance, nullptr) << "the component is not kept: each scene carries its own";
}

TEST(PrefKeysTest, NameKeysKeepTheirSeparators) {
  // Only this key has a space. These strings are used for lookup, so a changed separator would
  // miss values stored under the old spelling.
  EXPECT_EQ(pref_keys::IsForHiddenGame("Drum"), "Drum isForHiddenGame");
  EXPECT_EQ(pref_keys::DressChanged("Girl"), "GirlDressChanged");
  EXPECT_EQ(pref_keys::DressIndex("Girl"), "GirlDressIndex");
}

}  // namespace
