/*
 * Checks LogFile on real files in a temporary folder, then the Debug logger writing through such a
 * file. Opening moves an existing log to the same name with ".1" added, and a write that would
 * pass the byte limit does the same in mid-run, so the log takes up two files at the most. A path
 * that cannot be used makes Open return false with a message naming it. The last test changes
 * state shared by the whole Debug logger, which the fixture's TearDown puts back.
 */
#include "platform/log/log_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log/debug_log.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
  // Binary mode keeps the bytes as written, so the comparisons cover line endings too. A file that
  // cannot be opened reads as an empty string.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep parallel runs and sibling tests out of each other's
    // folder.
    folder = fs::temp_directory_path() / ("playhouse-logfile-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Files from a run that did not reach TearDown would count as an earlier log and change the
    // results.
    fs::remove_all(folder);
  }
  void TearDown() override {
    // The open file and the verbose flag belong to Debug, not to the fixture, so they are reset
    // here, which also happens when a test stops early at an ASSERT. The file is closed before its
    // folder is removed.
    Debug::CloseLogFile();
    Debug::SetVerbose(true);
    fs::remove_all(folder);
  }
  fs::path folder;
};

TEST_F(LogFileTest, EachRunKeepsTheLastOneAsideAndAnOlderOneIsDropped) {
  const fs::path path = folder / "logs" / "playhouse.log";  // the folder does not exist yet
  for (const char* run : {"first run\n", "second run\n", "third run\n"}) {
    // Leaving the loop body destroys the LogFile, so each pass stands for one run. The third Open
    // moves the second log onto the ".1" name, replacing the first.
    LogFile file;
    std::string error;
    ASSERT_TRUE(file.Open(path.string(), 1024, &error)) << error;
    file.Write(run, std::string(run).size());
  }
  EXPECT_EQ(Read(path), "third run\n");
  EXPECT_EQ(Read(path.string() + ".1"), "second run\n");
}

TEST_F(LogFileTest, ARunPastTheLimitMovesItsOwnFileAsideAndNeverSplitsALine) {
  const fs::path path = folder / "playhouse.log";
  LogFile file;
  ASSERT_TRUE(file.Open(path.string(), 100, nullptr));
  const std::string line = std::string(29, 'a') + "\n";  // 30 bytes: three fit, the fourth starts anew
  for (int i = 0; i < 7; ++i) file.Write(line.data(), line.size());

  EXPECT_EQ(Read(path.string() + ".1"), line + line + line);
  EXPECT_EQ(Read(path), line);
  // A line longer than the whole limit is still written, alone in its file.
  const std::string huge(250, 'h');
  // 30 + 250 passes the limit, so the single short line moves aside first and the huge one starts
  // the new file.
  file.Write(huge.data(), huge.size());
  EXPECT_EQ(Read(path), huge);
  EXPECT_EQ(Read(path.string() + ".1"), line);
}

TEST_F(LogFileTest, APlaceThatCannotHoldTheFileIsNamedAndLeftAlone) {
  fs::create_directories(folder / "a folder" / "inside");
  std::ofstream(folder / "a file") << "kept";
  // The first path is itself a folder with content; the second has a regular file where its parent
  // folder would have to be.
  for (const fs::path& path : {folder / "a folder", folder / "a file" / "playhouse.log"}) {
    SCOPED_TRACE(path.string());
    LogFile file;
    std::string error;
    EXPECT_FALSE(file.Open(path.string(), 100, &error));
    EXPECT_FALSE(file.isOpen());
    EXPECT_NE(error.find("the log file '" + path.string() + "'"), std::string::npos) << error;
    file.Write("nothing\n", 8);  // harmless without a file
  }
  EXPECT_TRUE(fs::is_directory(folder / "a folder" / "inside")) << "a folder is never moved aside";
  EXPECT_EQ(Read(folder / "a file"), "kept");
}

// A device, a FIFO or a link at the log's name, or at the name the last run is kept under, is not
// the game's: it is never opened (a FIFO would hang the start), moved aside or written through.
TEST_F(LogFileTest, WhatIsNotARegularFileAtEitherNameIsLeftAlone) {
  struct Case {
    const char* name;
    bool atPrevious;  // at "<path>.1" instead of the path itself
    void (*make)(const fs::path&);
  };
  const Case cases[] = {
      {"a FIFO", false, [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a FIFO for the last run", true, [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a link to a device", false, [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
      {"a link to a device for the last run", true, [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "playhouse.log";
    const fs::path odd = c.atPrevious ? fs::path(path.string() + ".1") : path;
    c.make(odd);
    // A regular log at the main name gives Open something to turn over, which is what brings the
    // odd entry at ".1" into play.
    if (c.atPrevious) std::ofstream(path) << "the last run\n";
    // symlink_status looks at the entry itself; following the link would report the device and
    // hide that the link had been replaced.
    const fs::file_type before = fs::symlink_status(odd).type();
    LogFile file;
    std::string error;
    EXPECT_FALSE(file.Open(path.string(), 100, &error));
    EXPECT_NE(error.find("the log file '" + path.string() + "'"), std::string::npos) << error;
    file.Write("nothing\n", 8);
    EXPECT_EQ(fs::symlink_status(odd).type(), before) << "moved or replaced";
    if (c.atPrevious) {
      EXPECT_EQ(Read(path), "the last run\n") << "the last run's log was turned over onto it";
    }
  }
}

// Quiet by default means: the file gets every line, stderr only warnings and errors, unless verbose.
TEST_F(LogFileTest, TheDebugLogWritesEveryLineToTheFileAndOnlyWarningsAndErrorsToStderrUnlessVerbose) {
  const fs::path path = folder / "playhouse.log";
  std::string error;
  ASSERT_TRUE(Debug::OpenLogFile(path.string(), 64 * 1024, &error)) << error;
  EXPECT_EQ(Debug::LogFilePath(), path.string());
  LogCapture capture;  // a loud capture: it must not change what stderr gets

  Debug::SetVerbose(false);
  testing::internal::CaptureStderr();
  Debug::Log("the cup is placed");
  Debug::LogWarning("the door is stuck");
  Debug::LogError("no sprite 'cat.svg'");
  const std::string quiet = testing::internal::GetCapturedStderr();

  Debug::SetVerbose(true);
  testing::internal::CaptureStderr();
  Debug::Log("verbose again");
  const std::string verbose = testing::internal::GetCapturedStderr();
  Debug::CloseLogFile();
  // The loud capture still receives this line, which makes five there against four in the file.
  Debug::Log("after the file closed");

  EXPECT_EQ(quiet.find("the cup is placed"), std::string::npos) << quiet;
  EXPECT_NE(quiet.find("] warning: the door is stuck\n"), std::string::npos) << quiet;
  EXPECT_NE(quiet.find("] error: no sprite 'cat.svg'\n"), std::string::npos) << quiet;
  EXPECT_NE(verbose.find("] verbose again\n"), std::string::npos) << verbose;

  const std::string file = Read(path);
  std::istringstream lines(file);
  const char* expected[] = {"the cup is placed", "warning: the door is stuck", "error: no sprite 'cat.svg'",
                            "verbose again"};
  for (const char* text : expected) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line)) << file;
    ASSERT_GE(line.size(), 12u);
    EXPECT_EQ(line[0], '[');
    EXPECT_EQ(line.substr(10, 2), "] ");
    EXPECT_EQ(line.substr(12), text);
  }
  std::string rest;
  EXPECT_FALSE(std::getline(lines, rest)) << "nothing after the file closed: " << rest;
  EXPECT_EQ(capture.Lines().size(), 5u);
}

}  // namespace
