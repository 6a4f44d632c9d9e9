/*
 * Runs scripts through ScriptRunner in a TestWorld with the playroom sample and checks the result,
 * the failure text and what the run did to the world. A script is parsed whole before its first
 * command runs; then the commands run in order until one fails, and that one supplies the failure
 * text. The world outlives the run, so a test can read its clock, log and preferences afterwards,
 * step it further, or run another script in the state the last one left.
 */
#include "platform/script/script_runner.h"

#include <gtest/gtest.h>

#include "platform/object/scene.h"
#include "platform/script/expect_properties.h"
#include "platform/script/script_parser.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"
#include "support/playroom_components.h"

namespace {

// Both options are needed: the folder supplies the scenes, and the registration supplies the
// component types they use.
TestWorldOptions Playroom() {
  TestWorldOptions o;
  o.assetsDir = PlayroomAssets();
  o.registerComponents = RegisterPlayroomComponents;
  return o;
}

TEST(ScriptRunnerTest, TheSamplePlayroomTourPasses) {
  TestWorld tw(Playroom());
  ScriptRunner runner(tw);
  const std::string file = std::string(PLAYHOUSE_TEST_SCRIPTS) + "/playroom_tour.txt";
  const ScriptResult r = runner.RunFile(file);
  EXPECT_TRUE(r.passed) << r.failure;
  // Parsing the same file again gives the number of commands without its comments and blank lines,
  // so this shows that the run reached the end of the script.
  EXPECT_EQ(r.commandsRun, int(ScriptParser::ParseFile(file).script.commands.size()));
}

TEST(ScriptRunnerTest, AFailedCheckStopsTheRunWithTheLineWhatWasExpectedAndWhatWasFound) {
  struct Case {
    const char* script;  // after "scene Playroom" on line 1
    const char* failure;
  };
  const Case cases[] = {
      {"expect Room/Ball position 1 2", "t.txt:2: expect Room/Ball position: expected (1.00, 2.00), found (0.00, 0.00)"},
      {"expect Room/Lamp position 3 2 1", "t.txt:2: expect Room/Lamp position: expected (3.00, 2.00, 1.00), found (3.00, 2.00, 0.00)"},
      {"expect Room/Ball position 0.02 0", "t.txt:2: expect Room/Ball position: expected (0.02, 0.00), found (0.00, 0.00)"},
      {"expect Room/Ball parent none", "t.txt:2: expect Room/Ball parent: expected none, found Room"},
      {"expect Room/Lamp/Light parent Room", "t.txt:2: expect Room/Lamp/Light parent: expected Room, found Room/Lamp"},
      {"expect Room parent Lamp", "t.txt:2: expect Room parent: expected Lamp, found none"},
      {"expect Room/Lamp/Light active true", "t.txt:2: expect Room/Lamp/Light active: expected true, found false"},
      {"expect Room/Toy Box scale 1", "t.txt:2: expect Room/Toy Box scale: expected (1.00, 1.00), found (2.00, 2.00)"},
      {"expect Room/Ball layer Default", "t.txt:2: expect Room/Ball layer: no sprite renderer on Room/Ball"},
      {"expect Room/Ball order 0", "t.txt:2: expect Room/Ball order: no sprite renderer on Room/Ball"},
      {"expect Room/Cat position 0 0", "t.txt:2: expect Room/Cat position: no object at Room/Cat"},
      {"expect-scene Hallway", "t.txt:2: expect-scene: expected Hallway, found Playroom"},
      {"expect-pref LampSwitches 1", "t.txt:2: expect-pref LampSwitches: expected 1, found no such key"},
      {"press Room/Lamp\nexpect-pref LampSwitches 2", "t.txt:3: expect-pref LampSwitches: expected 2, found 1"},
      {"expect-log Lamp on", "t.txt:2: expect-log Lamp on: no debug line containing \"Lamp on\" since the last expect-log"},
      {"press Room/Cat", "t.txt:2: press Room/Cat: no object at Room/Cat"},
      {"press Room/Lamp/Light", "t.txt:2: press Room/Lamp/Light: Room/Lamp/Light is inactive"},
      {"drag-object Cat 1 1 0.1", "t.txt:2: drag-object Cat: no object at Cat"},
      {"shot out/room.png", "t.txt:2: shot out/room.png: no renderer is attached"},
      {"scene Attic",
       "t.txt:2: scene Attic: no scene named \"Attic\" in the catalogue of project.json, and it is not a .json file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    TestWorld tw(Playroom());
    ScriptRunner runner(tw);
    const ScriptResult r = runner.RunText(std::string("scene Playroom\n") + c.script + "\nwait 1\n", "t.txt");
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.failure, c.failure);
    const uint64_t frames = tw.world().time().frameCount;
    // At the default 60 frames a second, `wait 1` alone would take 60 frames, so a lower total
    // means it was not reached.
    EXPECT_LT(frames, 60u) << "the wait after the failure did not run";
  }
}

TEST(ScriptRunnerTest, ChecksPassWithinTheirTolerancesAndByNameOrPath) {
  TestWorld tw(Playroom());
  ScriptRunner runner(tw);
  // A parent may be given as a bare name or as a full path, and one scale number stands for both
  // axes: 2.005 is checked against (2, 2) and passes within the tolerance.
  const ScriptResult r = runner.RunText(
      "scene Playroom\n"
      "expect Room/Ball position 0.009 -0.01\n"
      "expect Room/Lamp position 3 2 0\n"
      "expect Room/Lamp/Light parent Lamp\n"
      "expect Room/Lamp/Light parent Room/Lamp\n"
      "expect Room parent none\n"
      "expect Room/Toy Box scale 2 2\n"
      "expect Toy Box scale 2.005\n",
      "t.txt");
  EXPECT_TRUE(r.passed) << r.failure;
}

TEST(ScriptRunnerTest, ExpectLogMatchesOnlyLinesWrittenSinceTheLastExpectLog) {
  TestWorld tw(Playroom());
  ScriptRunner runner(tw);
  // Each tap switches the lamp, so the log holds `Lamp on` and then `Lamp off`. Matching the
  // second line first leaves the earlier one behind the cursor.
  const ScriptResult r = runner.RunText(
      "scene Playroom\n"
      "tap 3 2\n"
      "tap 3 2\n"
      "expect-log Lamp off\n"   // the second tap's line: the cursor moves past it
      "expect-log Lamp on\n",   // written before the cursor
      "t.txt");
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.failure, "t.txt:5: expect-log Lamp on: no debug line containing \"Lamp on\" since the last expect-log");

  // The opposite order needs a fresh world, since the first one keeps its log lines and its lamp
  // as the taps left them.
  TestWorld tw2(Playroom());
  ScriptRunner runner2(tw2);
  const ScriptResult r2 = runner2.RunText(
      "scene Playroom\n"
      "tap 3 2\n"
      "tap 3 2\n"
      "expect-log Lamp on\n"
      "expect-log Lamp off\n",
      "t.txt");
  EXPECT_TRUE(r2.passed) << r2.failure;
}

TEST(ScriptRunnerTest, AMalformedLineStopsTheScriptBeforeAnythingRuns) {
  TestWorld tw(Playroom());
  ScriptRunner runner(tw);
  const ScriptResult r = runner.RunText("scene Playroom\ntap 1\nwait 1\nkey escape\n", "t.txt");
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.failure, "t.txt:2: tap: expected X Y, got \"1\"\nt.txt:4: key: unknown key \"escape\" (known: back)");
  EXPECT_EQ(r.commandsRun, 0);
  EXPECT_EQ(tw.world().time().frameCount, 0u);
  EXPECT_NE(tw.world().activeScene().name(), "Playroom");
}

TEST(ScriptRunnerTest, PropertiesRegisteredLaterAreParsedAndChecked) {
  // The first function compares when the command runs, and an empty string means success. The
  // second judges the value during parsing, where an empty string accepts it and other text
  // becomes the error.
  RegisterExpectProperty(
      "tag",
      [](const ExpectContext& c) {
        return c.object.tag == c.value ? std::string() : "expected " + c.value + ", found " + c.object.tag;
      },
      [](const std::string& v) { return v.find(' ') == std::string::npos ? std::string() : "one tag"; });
  TestWorld tw(Playroom());
  ScriptRunner runner(tw);
  EXPECT_TRUE(runner.RunText("scene Playroom\nexpect Room/Ball tag Untagged\n", "t.txt").passed);
  // No scene line is needed, because the world still has the Playroom open from the run before.
  EXPECT_EQ(runner.RunText("expect Room/Ball tag Ground\n", "t.txt").failure,
            "t.txt:1: expect Room/Ball tag: expected Ground, found Untagged");
  // The prefix tells the stage: a parse error names only the property (`expect tag`), a failed
  // comparison also names the object (`expect Room/Ball tag`).
  EXPECT_EQ(runner.RunText("expect Room/Ball tag A B\n", "t.txt").failure, "t.txt:1: expect tag: one tag");
}

TEST(ScriptRunnerTest, TheRecordersLowLevelCommandsFeedWithoutRunningFrames) {
  TestWorld tw(Playroom());
  ScriptRunner runner(tw);
  const ScriptResult r = runner.RunText(
      "scene Playroom\n"
      "finger-down 0 0\n"
      "finger-move -2 -1\n"
      "finger-up -2 -1\n"
      "back-key\n",
      "t.txt");
  ASSERT_TRUE(r.passed) << r.failure;
  EXPECT_EQ(tw.world().time().frameCount, 1u) << "only the scene's first frame ran";
  EXPECT_TRUE(tw.input().HasPendingEvents());
  tw.StepFrames(2);  // began, moved: one phase a frame
  GameObject* ball = tw.Find("Ball");
  ASSERT_NE(ball, nullptr);
  // Two frames have handled the press at (0, 0) and the move to (-2, -1), so the ball is at the
  // finger's place but still held; the release is waiting for the next frame.
  EXPECT_EQ(ball->transform()->position().xy(), Vec2(-2, -1));
  EXPECT_FALSE(tw.log().Contains("Dropped Ball"));
  tw.StepFrames(1);  // ended, and the back key that waited behind it
  EXPECT_TRUE(tw.log().ConsumeContaining("Dropped Ball"));
  EXPECT_EQ(tw.prefs().GetInt("Backs"), 1);
  EXPECT_EQ(tw.world().activeScene().name(), "Hallway");
}

}  // namespace
