/*
 * Checks the harness that other tests stand on: loading scenes, stepping frames, feeding a virtual
 * finger, mouse and back key, and reading back what the game did. Input calls queue events that
 * reach components as frames run, so a test feeds, steps and then looks. TouchProbe makes that
 * visible by noting the touch it sees in each frame, which lets the tests compare whole sequences
 * of phases.
 */
#include "platform/testing/test_world.h"

#include <gtest/gtest.h>

#include "platform/ads/recording_ad_layer.h"
#include "platform/device/headless_device_services.h"
#include "platform/object/scene.h"
#include "platform/prefs/preferences.h"
#include "platform/world/world.h"
#include "support/playroom_components.h"

namespace {

// Writes where the first touch is (world units) and its phase, every frame.
class TouchProbe : public Component {
  PLAYHOUSE_COMPONENT(TouchProbe)
 public:
  std::vector<std::string> seen;
  void Update() override {
    Touch t;
    Vec2 at;
    // A frame without a touch adds no entry, so the length of seen is the number of frames in
    // which a touch was present.
    if (!playroom::FirstTouch(t, at)) return;
    // Indexed by the number of the phase, so the names must stay in the order of the touch phase
    // enum.
    static const char* kNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    char line[64];
    std::snprintf(line, sizeof line, "%s %.2f %.2f", kNames[int(t.phase)], at.x, at.y);
    seen.push_back(line);
  }
};

TestWorldOptions Playroom() {
  TestWorldOptions o;
  o.assetsDir = PlayroomAssets();
  o.registerComponents = RegisterPlayroomComponents;
  return o;
}

// The world takes over the scene and the probe with it; the returned pointer is borrowed and must
// not be used once the world or that scene is gone.
TouchProbe* AddProbe(TestWorld& tw) {
  auto scene = std::make_unique<Scene>("Probe");
  TouchProbe* probe = scene->CreateGameObject("Probe")->AddComponent<TouchProbe>();
  tw.SetScene(std::move(scene));
  return probe;
}

TEST(TestWorldTest, LoadsScenesByNameFileOrJsonAndFindsObjectsByPathInactiveOnesIncluded) {
  TestWorld tw(Playroom());
  ASSERT_TRUE(tw.LoadScene("Playroom")) << tw.loadErrors();
  EXPECT_EQ(tw.world().activeScene().name(), "Playroom");
  GameObject* light = tw.Find("Room/Lamp/Light");
  ASSERT_NE(light, nullptr);
  EXPECT_FALSE(light->activeSelf());
  EXPECT_EQ(tw.Find("Room/Toy Box"), tw.Find("Toy Box")) << "a bare name is searched depth first";
  EXPECT_EQ(tw.Find("Room/Nothing"), nullptr);

  ASSERT_TRUE(tw.LoadScene(PlayroomAssets() + "/hallway.json")) << tw.loadErrors();
  EXPECT_NE(tw.Find("Door"), nullptr);

  ASSERT_TRUE(tw.LoadSceneJson(R"({ "objects": [ { "name": "A", "children": [ { "name": "B/C" } ] } ] })", "Inline"))
      << tw.loadErrors();
  EXPECT_EQ(tw.world().activeScene().name(), "Inline");
  EXPECT_NE(tw.Find("A/B\\/C"), nullptr) << "a '/' inside a name is escaped";
}

TEST(TestWorldTest, AFailedLoadKeepsTheOpenSceneAndReturnsTheLoadersErrors) {
  TestWorld tw(Playroom());
  ASSERT_TRUE(tw.LoadScene("Playroom")) << tw.loadErrors();
  EXPECT_FALSE(tw.LoadSceneJson(R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })", "Bad"));
  // Text loaded from a string has no file, so the errors name it by the label passed in: `Bad`
  // appears as `<string:Bad>`.
  EXPECT_NE(tw.loadErrors().find("<string:Bad>"), std::string::npos) << tw.loadErrors();
  EXPECT_NE(tw.loadErrors().find("Nope"), std::string::npos) << tw.loadErrors();
  EXPECT_EQ(tw.world().activeScene().name(), "Playroom");
  EXPECT_FALSE(tw.LoadScene("Attic"));
  EXPECT_NE(tw.loadErrors().find("Attic"), std::string::npos) << tw.loadErrors();
}

TEST(TestWorldTest, StepSecondsRunsWholeFramesOfTheFixedFrameTimeWhateverTheTimeScale) {
  TestWorld tw;
  tw.StepSeconds(0.5f);
  // The default frame is 1/60 second, so 0.5 s is 30 frames; the 0.25 s below adds 15 and makes
  // 45.
  EXPECT_EQ(tw.world().time().frameCount, 30u);
  EXPECT_NEAR(tw.world().time().time, 0.5, 1e-4);
  tw.world().time().timeScale = 0;
  tw.StepSeconds(0.25f);
  EXPECT_EQ(tw.world().time().frameCount, 45u) << "real seconds of frames";
  EXPECT_NEAR(tw.world().time().time, 0.5, 1e-4) << "game time stood still";

  TestWorldOptions slow;
  slow.frameSeconds = 0.1f;
  TestWorld tw2(slow);
  tw2.StepSeconds(0.25f);
  // 0.25 s at 0.1 s a frame is 2.5 frames, rounded up to 3.
  EXPECT_EQ(tw2.world().time().frameCount, 3u) << "a part frame is a whole frame";
}

TEST(TestWorldTest, TheVirtualFingerTapsAndDragsInWorldUnitsOrPixels) {
  TestWorld tw;
  TouchProbe* probe = AddProbe(tw);
  tw.Tap(WorldPoint{1, 2});
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"Began 1.00 2.00", "Ended 1.00 2.00"}));

  probe->seen.clear();
  // Pixel (640, 360) is the middle of the default 1280 x 720 screen, which is world (0, 0). Three
  // units over three frames give one unit a frame, with a frame before for the press and one after
  // for the release.
  tw.Drag(ScreenPoint{640, 360}, WorldPoint{3, 0}, 3.0f / 60);  // three frames of movement
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"Began 0.00 0.00", "Moved 1.00 0.00", "Moved 2.00 0.00",
                                                   "Moved 3.00 0.00", "Ended 3.00 0.00"}));

  probe->seen.clear();
  tw.FingerDown(WorldPoint{-1, -1});
  tw.StepFrames(2);
  tw.FingerMoveTo(WorldPoint{-2, -1});
  // The move and the release are queued in the same frame, yet they arrive as separate phases in
  // two frames; the third frame has no touch and leaves no entry.
  tw.FingerUp();
  tw.StepFrames(3);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"Began -1.00 -1.00", "Stationary -1.00 -1.00", "Moved -2.00 -1.00",
                                                   "Ended -2.00 -1.00"}));
}

TEST(TestWorldTest, PointsMapThroughTheCameraPositionAndTheDeviceScreenSize) {
  TestWorld tw;
  tw.device().SetScreenSize(1000, 500);  // 50 pixels per unit
  tw.SetCameraPosition({10, 0});
  // The view is 10 units high, so (10, 5) is at the top centre, with y counted upwards: (500,
  // 500). Going back, pixel x 550 is 50 pixels, or one unit, right of the camera at 10, hence 11.
  const Vec2 px = tw.screen().WorldToScreen({10, 5});
  EXPECT_FLOAT_EQ(px.x, 500);
  EXPECT_FLOAT_EQ(px.y, 500);
  TouchProbe* probe = AddProbe(tw);
  tw.Tap(ScreenPoint{550, 250});
  ASSERT_FALSE(probe->seen.empty());
  EXPECT_EQ(probe->seen[0], "Began 11.00 0.00");
}

TEST(TestWorldTest, TheMouseAndTheBackKeyReachGameCode) {
  TestWorld tw(Playroom());
  ASSERT_TRUE(tw.LoadScene("Playroom")) << tw.loadErrors();
  tw.StepFrames(1);
  tw.MouseDown(WorldPoint{1, 1});
  // The press is only queued until a frame runs, so the button state is read after the step.
  tw.StepFrames(1);
  EXPECT_TRUE(tw.input().GetMouseButtonDown(0));
  tw.MouseUp();
  tw.StepFrames(1);
  EXPECT_TRUE(tw.input().GetMouseButtonUp(0));

  tw.BackKey();
  tw.StepFrames(1);
  EXPECT_TRUE(tw.log().ConsumeContaining("Back pressed"));
  EXPECT_EQ(tw.prefs().GetInt("Backs"), 1);
  EXPECT_EQ(tw.world().activeScene().name(), "Hallway") << "the load requested in the frame applied at its end";
}

TEST(TestWorldTest, OwnsRecordingAdsHeadlessDeviceAndMemoryPreferences) {
  TestWorld tw;
  // The calls go in through the world and are read from the TestWorld, which shows that both refer
  // to the same objects.
  tw.world().ads().ShowBanner();
  EXPECT_EQ(tw.ads().Calls(), std::vector<std::string>{"ShowBanner"});
  tw.world().device().Vibrate();
  EXPECT_EQ(tw.device().VibrationCount(), 1);
  EXPECT_TRUE(tw.log().Contains("Vibrate")) << "the quiet capture still records";
  tw.prefs().SetInt("A", 3);
  tw.StepFrames(1);
  EXPECT_TRUE(tw.prefs().Path().empty());
  EXPECT_EQ(&tw.prefs(), &tw.world().prefs());

  TestWorld other;  // a fresh world sees none of it
  EXPECT_FALSE(other.prefs().HasKey("A"));
  // The newest world becomes the current one even while the earlier one is still alive.
  EXPECT_EQ(&World::Current(), &other.world());
}

}  // namespace
