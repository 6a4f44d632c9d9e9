// Where the game's log goes: beside the preferences, but never beside preferences that are a
// device or a FIFO, whose folder (/dev for --prefs /dev/null) is not the game's to write into.

#include "app/game_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/log/debug_log.h"
#include "platform/log/log_capture.h"

namespace {

namespace fs = std::filesystem;

TEST(GameLog, PreferencesThatAreADeviceOrAFifoGetNoLogBesideThem) {
  const fs::path folder = fs::temp_directory_path() / ("playhouse-game-log-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  ASSERT_EQ(::mkfifo((folder / "prefs.txt").c_str(), 0644), 0);
  ASSERT_FALSE(fs::exists("/dev/playhouse.log")) << "left by something else: this test cannot tell";
  for (const std::string& prefs : {std::string("/dev/null"), (folder / "prefs.txt").string()}) {
    SCOPED_TRACE(prefs);
    CommandLine options;
    options.prefs = prefs;
    LogCapture log(true);
    StartGameLog(options);
    EXPECT_EQ(Debug::LogFilePath(), "");
    EXPECT_TRUE(log.Contains("No log file")) << "said once, as a warning";
    Debug::CloseLogFile();
  }
  EXPECT_FALSE(fs::exists("/dev/playhouse.log"));
  EXPECT_FALSE(fs::exists(folder / "playhouse.log"));

  // Beside a regular file (or none yet) the log is written as before.
  CommandLine options;
  options.prefs = (folder / "later" / "prefs.txt").string();
  StartGameLog(options);
  EXPECT_EQ(Debug::LogFilePath(), (folder / "later" / "playhouse.log").string());
  Debug::CloseLogFile();
  Debug::SetVerbose(true);
  fs::remove_all(folder);
}

}  // namespace
