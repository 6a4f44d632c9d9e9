// The input recorder's round trip and the determinism of replays: the same input in a fresh world
// gives the same end state, down to the seeded drift of the confetti.

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/device/headless_device_services.h"
#include "platform/object/scene.h"
#include "platform/prefs/preferences.h"
#include "platform/script/input_recorder.h"
#include "platform/script/object_path.h"
#include "platform/script/script_runner.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"
#include "support/playroom_components.h"

namespace {

TestWorldOptions Playroom(uint64_t seed = 1) {
  TestWorldOptions o;
  o.assetsDir = PlayroomAssets();
  o.registerComponents = RegisterPlayroomComponents;
  o.seed = seed;
  return o;
}

void DumpTree(const Transform* t, std::string& out) {
  const GameObject* go = t->gameObject();
  const Vec3 p = t->position();
  const Vec3 s = t->localScale;
  char line[256];
  std::snprintf(line, sizeof line, "%s active=%d pos=(%.6f, %.6f, %.6f) scale=(%.6f, %.6f)\n",
                ObjectPathOf(*go).c_str(), go->activeSelf() ? 1 : 0, p.x, p.y, p.z, s.x, s.y);
  out += line;
  for (const Transform* child : t->children()) DumpTree(child, out);
}

// Everything a replay can change that a test can see: the scene, the frame count, every object,
// the saved counters and the debug log.
std::string Dump(TestWorld& tw) {
  std::string out = "scene " + tw.world().activeScene().name() + " frame " +
                    std::to_string(tw.world().time().frameCount) + "\n";
  for (Scene* scene : tw.world().LoadedScenes())
    for (const Transform* root : scene->rootTransforms()) DumpTree(root, out);
  for (const char* key : {"LampSwitches", "Caught", "Backs"})
    out += std::string(key) + "=" + std::to_string(tw.prefs().GetInt(key)) + "\n";
  for (const LogLine& line : tw.log().Lines()) out += "log: " + line.text + "\n";
  return out;
}

std::string RunReplayScript(uint64_t seed) {
  TestWorld tw(Playroom(seed));
  ScriptRunner runner(tw);
  const ScriptResult r = runner.RunFile(std::string(PLAYHOUSE_TEST_SCRIPTS) + "/playroom_replay.txt");
  EXPECT_TRUE(r.passed) << r.failure;
  return Dump(tw);
}

TEST(ReplayTest, TheSameScriptInFreshWorldsEndsInTheSameState) {
  const std::string first = RunReplayScript(1);
  const std::string second = RunReplayScript(1);
  EXPECT_EQ(first, second);
  // The dump is not trivially equal: the script did things, and the seed shows in it.
  EXPECT_NE(first.find("LampSwitches=3"), std::string::npos) << first;
  EXPECT_NE(first.find("Caught=1"), std::string::npos) << first;
  EXPECT_NE(first.find("Room/Toy Box/Ball active=1"), std::string::npos) << first;
  EXPECT_NE(RunReplayScript(2), first) << "another seed drifts the confetti elsewhere";
}

TEST(ReplayTest, WhatTheRecorderWritesReplaysToTheSameEndState) {
  TestWorld a(Playroom());
  ASSERT_TRUE(a.LoadScene("Playroom")) << a.loadErrors();
  a.StepFrames(1);
  InputRecorder recorder(a.world());
  recorder.Begin();
  a.StepFrames(4);
  a.Tap(WorldPoint{3, 2});
  a.Drag(WorldPoint{0, 0}, WorldPoint{1.3f, -0.7f}, 0.3f);
  a.StepSeconds(0.2f);
  a.Drag(WorldPoint{1.3f, -0.7f}, WorldPoint{-4, -3}, 0.1f);
  a.FingerDown(ScreenPoint{123.25f, 456.5f});
  a.StepFrames(2);
  a.FingerMoveTo(WorldPoint{1.37f, -0.21f});
  a.input().FocusLost();
  a.StepFrames(3);
  a.MouseDown(WorldPoint{-2, 2});
  a.MouseMoveTo(WorldPoint{-1.5f, 2});
  a.StepFrames(2);
  a.MouseUp();
  a.Tap(WorldPoint{3, 2});
  a.StepFrames(6);
  recorder.End();
  const std::string original = Dump(a);

  TestWorld b(Playroom());
  ScriptRunner runner(b);
  const ScriptResult r = runner.RunText(recorder.text(), "recorded.txt");
  ASSERT_TRUE(r.passed) << r.failure << "\n" << recorder.text();
  EXPECT_EQ(Dump(b), original) << recorder.text();
  EXPECT_NE(original.find("LampSwitches=2"), std::string::npos) << original;
  EXPECT_NE(original.find("Caught=1"), std::string::npos) << original;
}

TEST(ReplayTest, TheRecorderWritesFeedOnlyLinesInPixelsWithTheFramesBetween) {
  TestWorld tw(Playroom());
  ASSERT_TRUE(tw.LoadScene("Playroom")) << tw.loadErrors();
  tw.StepFrames(1);
  InputRecorder recorder(tw.world());
  recorder.Begin();
  tw.StepFrames(2);
  tw.FingerDown(WorldPoint{3, 2});
  tw.input().FingerDown(9, {1, 1});  // a second finger is not recorded
  tw.StepFrames(1);
  tw.FingerMoveTo(ScreenPoint{0.5f, 10.25f});
  tw.input().FingerUp(9, {1, 1});
  tw.FingerUp();
  tw.BackKey();
  tw.input().FocusLost();
  tw.StepFrames(3);
  recorder.End();
  EXPECT_EQ(recorder.text(),
            "# recorded input: events in pixels, wait-frames between them\n"
            "scene Playroom\n"
            "wait-frames 2\n"
            "finger-down 856px 504px\n"
            "wait-frames 1\n"
            "finger-move 0.5px 10.25px\n"
            "finger-up 0.5px 10.25px\n"
            "back-key\n"
            "focus-lost\n"
            "wait-frames 3\n"
            "# 2 events of other fingers were not recorded\n");
  EXPECT_EQ(tw.input().observer(), nullptr) << "End detaches";
}

// A recording in pixels means the places it was made at only with its window: replayed at another
// size, a touch lands where it landed in the world, not at the same pixel.
TEST(ReplayTest, ARecordingKeepsItsWindowSizeAndReplaysToTheSamePlaces) {
  TestWorld big(Playroom());
  big.device().SetScreenSize(1920, 1080);
  ASSERT_TRUE(big.LoadScene("Playroom")) << big.loadErrors();
  big.StepFrames(1);
  InputRecorder recorder(big.world());
  recorder.Begin();
  big.FingerDown(WorldPoint{3, 2});
  big.StepFrames(1);
  big.FingerUp();
  recorder.End();
  ASSERT_NE(recorder.text().find("window 1920 1080\n"), std::string::npos) << recorder.text();
  ASSERT_NE(recorder.text().find("finger-down 1284px 756px\n"), std::string::npos) << recorder.text();

  TestWorld small(Playroom());  // the default 1280 x 720
  ScriptRunner runner(small);
  InputRecorder replayed(small.world());
  ScriptResult r;
  {
    // Record the replay from its first event on: what it fed, in this window's pixels.
    const std::string text = recorder.text();
    const size_t firstEvent = text.find("finger-down");
    ASSERT_TRUE(runner.RunText(text.substr(0, firstEvent), "head.txt").passed);
    replayed.Begin();
    r = runner.RunText("window 1920 1080\n" + text.substr(firstEvent), "recorded.txt");
    replayed.End();
  }
  ASSERT_TRUE(r.passed) << r.failure;
  EXPECT_NE(replayed.text().find("finger-down 856px 504px\n"), std::string::npos)
      << "world (3, 2) at 1280 x 720, as in the recording\n"
      << replayed.text();
}

}  // namespace
