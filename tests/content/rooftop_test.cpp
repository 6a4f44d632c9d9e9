// The rooftop ("5-Rooftop") on the shipped content: the play-through of tests/scripts/rooftop.txt,
// and the day turning to night on its clock whatever the player does.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ambient/day_and_night_animation.h"
#include "app/game_registry.h"
#include "platform/script/script_runner.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

TEST(RooftopTest, APlayThroughAsAChildPlaysEndsAsTheScriptExpects) {
  const fs::path prefs = fs::temp_directory_path() / ("playhouse_rooftop_" + std::to_string(::getpid()) + ".txt");
  fs::remove(prefs);
  StartNewRun();
  {
    TestWorldOptions options = GameOptions();
    options.prefsPath = prefs.string();
    TestWorld tw(options);
    ScriptRunner runner(tw);
    const ScriptResult result = runner.RunFile(std::string(PLAYHOUSE_TEST_SCRIPTS) + "/rooftop.txt");
    EXPECT_TRUE(result.passed) << result.failure;
    // The script's last steps are at day again, after a whole night.
    EXPECT_TRUE(DayAndNightAnimation::isDayTime);
    for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  StartNewRun();
  fs::remove(prefs);
}

}  // namespace
