// The whole way round the game as a first-time player goes, then a later launch on the same
// device: tests/scripts/first_launch.txt and later_launch.txt, played on the shipped content with
// a preferences file that the second run finds as the first one left it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/game_registry.h"
#include "platform/script/script_runner.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

class LaunchFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("playhouse_launch_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    StartNewRun();
    fs::remove_all(folder);
  }

  // One run of the game from its first scene, driven by `script`.
  ScriptResult Play(const std::string& script) {
    StartNewRun();
    TestWorldOptions options;
    options.registerComponents = &RegisterGameComponents;
    options.prefsPath = (folder / "prefs.txt").string();
    TestWorld tw(options);
    ScriptRunner runner(tw);
    return runner.RunFile(std::string(PLAYHOUSE_TEST_SCRIPTS) + "/" + script);
  }

  fs::path folder;
};

TEST_F(LaunchFlowTest, AFirstLaunchGoesAllTheWayRoundAndALaterOneSkipsThePrivacyNote) {
  ASSERT_FALSE(fs::exists(folder / "prefs.txt"));
  const ScriptResult first = Play("first_launch.txt");
  EXPECT_TRUE(first.passed) << first.failure;
  ASSERT_TRUE(fs::exists(folder / "prefs.txt")) << "the first run keeps what it learnt";

  const ScriptResult later = Play("later_launch.txt");
  EXPECT_TRUE(later.passed) << later.failure;
}

TEST_F(LaunchFlowTest, WithoutTheFirstRunsPreferencesTheLaterScriptSeesThePrivacyNote) {
  // The later launch depends on the kept preferences: on a fresh device its checks fail.
  const ScriptResult later = Play("later_launch.txt");
  EXPECT_FALSE(later.passed);
  EXPECT_NE(later.failure.find("later_launch.txt:8: expect Canvas/Privacy Panel active"), std::string::npos)
      << later.failure;
}

}  // namespace
