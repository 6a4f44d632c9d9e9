// `playhouse --script` on the shipped game reads the game record by GameManager's field names:
// the game registers its class-level state where it builds its world, which the engine's own
// tests cannot include. So the executable is run, as a person runs it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status = -1;
  std::string output;  // standard output and standard error together
};

class GameStateScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("playhouse-state-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // A headless run with fresh preferences.
  Outcome Play(const std::string& script) {
    const std::string command = std::string("\"") + PLAYHOUSE_BINARY + "\" --headless --prefs \"" +
                                (folder / "prefs.txt").string() + "\" --script \"" + script + "\" 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
  }

  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    std::ofstream(path) << text;
    return path;
  }

  fs::path folder;
};

TEST_F(GameStateScriptTest, TheSoundSettingScriptFollowsTheRecordsSoundStateOffAndOnAgain) {
  const Outcome run = Play(std::string(PLAYHOUSE_TEST_SCRIPTS) + "/sound_setting.txt");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("sound_setting.txt passed"), std::string::npos) << run.output;
}

TEST_F(GameStateScriptTest, AWrongValueFailsWithTheLineAndAMisspelledFieldIsNamedBeforeTheRun) {
  const Outcome wrong = Play(Write("wrong.txt", "scene 3-Bedroom\nexpect-state GameManager.soundState false\n"));
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.output.find("wrong.txt:2: expect-state GameManager.soundState: expected false, found true"),
            std::string::npos)
      << wrong.output;

  const Outcome misspelled = Play(Write("misspelled.txt", "scene 3-Bedroom\nexpect-state GameManager.soundStat false\n"));
  EXPECT_EQ(misspelled.status, 1);
  EXPECT_NE(misspelled.output.find("misspelled.txt:2: expect-state GameManager.soundStat: expected a field of "
                                   "GameManager (showAds, showAdsOnHome, "),
            std::string::npos)
      << misspelled.output;
  EXPECT_NE(misspelled.output.find(", found \"soundStat\""), std::string::npos) << misspelled.output;
}

}  // namespace
