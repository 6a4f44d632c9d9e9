// The preferences and the log on a disk that will not take them: full (a file size limit in a
// child process, so writes fail as they do on a full disk) or read-only (a folder the child may
// not write, its user dropped to nobody when the tests run as root). The saved file survives
// whole, the run goes on with its values in memory, and each trouble is said once.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/game_registry.h"
#include "platform/log/debug_log.h"
#include "platform/log/log_capture.h"
#include "platform/prefs/preferences.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"

namespace {

namespace fs = std::filesystem;

class DiskFaults : public testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() /
               ("playhouse-disk-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    m_path = (m_folder / "prefs.txt").string();
    // A saved game from an earlier run.
    Preferences earlier(m_path);
    earlier.Load();
    earlier.SetInt("Stars", 3);
    earlier.SetInt("ConsentSet", 1);
    ASSERT_TRUE(earlier.Flush());
    m_saved = ReadBytes(m_path);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_folder, ignored);
  }
  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path m_folder;
  std::string m_path;
  std::string m_saved;
};

// A child's check: prints what failed (the death test shows it) and exits non-zero.
[[noreturn]] void ExitWith(bool ok, const std::string& what) {
  if (!ok) std::fprintf(stderr, "child: %s\n", what.c_str());
  std::fflush(stderr);
  std::_Exit(ok ? 0 : 1);
}

int Lines(const LogCapture& log, LogLevel level, const std::string& fragment) {
  int n = 0;
  for (const LogLine& line : log.Lines()) n += line.level == level && line.text.find(fragment) != std::string::npos;
  return n;
}

[[noreturn]] void FullDiskChild(const std::string& path, size_t savedSize) {
  // Writes past the limit fail (EFBIG) instead of killing the process, as ENOSPC would.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlim_t most = static_cast<rlim_t>(savedSize + 8);
  const rlimit limit{most, most};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ExitWith(false, "setrlimit");
  LogCapture log(true);
  Preferences prefs(path);
  if (!prefs.Load() || prefs.GetInt("Stars") != 3) ExitWith(false, "the saved file did not load");
  for (int i = 0; i < 40; ++i) prefs.SetInt("Room " + std::to_string(i), i);
  const bool saved = prefs.Flush() || prefs.Flush() || prefs.Flush();
  const int said = Lines(log, LogLevel::Error, "could not save");
  ExitWith(!saved && said == 1 && prefs.GetInt("Room 7") == 7 && prefs.IsDirty(),
           "saved " + std::to_string(saved) + ", said " + std::to_string(said));
}

[[noreturn]] void FullLogChild(const std::string& log) {
  std::signal(SIGXFSZ, SIG_IGN);
  std::string error;
  if (!Debug::OpenLogFile(log, 4096, &error)) ExitWith(false, error);
  const rlimit limit{1024, 1024};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // Far past the limit and past a turnover to playhouse.log.1.
  for (int i = 0; i < 2000; ++i) Debug::Log("line " + std::to_string(i) + " of a log that fills the disk");
  Debug::CloseLogFile();
  ExitWith(true, "");
}

[[noreturn]] void ReadOnlyFolderChild(const fs::path& folder, const std::string& path) {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  o.prefsPath = path;
  TestWorld tw(o);
  if (tw.prefs().GetInt("Stars") != 3) ExitWith(false, "the saved values did not load");
  // Opened before the folder becomes read-only: the content may sit where only its owner reads.
  if (!tw.LoadScene("playground")) ExitWith(false, tw.loadErrors());
  if (::geteuid() == 0) {
    // Root writes anywhere: the child plays on as nobody, for whom the folder is read-only.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ExitWith(false, "cannot become nobody");
  } else {
    ::chmod(folder.c_str(), 0555);
  }
  if (::access(folder.c_str(), W_OK) == 0) ExitWith(false, "the folder is still writable");
  tw.prefs().SetInt("Stars", 4);
  tw.StepFrames(120);  // every frame would save the changed value
  tw.prefs().SetInt("Music", 0);
  tw.StepFrames(60);
  const int said = Lines(tw.log(), LogLevel::Error, "could not save");
  const int inMemory = Lines(tw.log(), LogLevel::Error, "kept in memory");
  ExitWith(said == 1 && inMemory == 1 && tw.prefs().GetInt("Stars") == 4 && tw.prefs().GetInt("Music") == 0,
           "said " + std::to_string(said) + ", in memory " + std::to_string(inMemory));
}

TEST_F(DiskFaults, AFullDiskKeepsTheSavedFileWholeAndTheRunGoesOnInMemory) {
  EXPECT_EXIT(FullDiskChild(m_path, m_saved.size()), testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(m_path), m_saved) << "the saved file is whole, as it was";
  EXPECT_FALSE(fs::exists(m_path + ".tmp")) << "the torn temporary file is removed";
}

TEST_F(DiskFaults, TheLogOnAFullDiskNeitherStopsTheGameNorTouchesTheSavedFile) {
  const std::string log = (m_folder / "playhouse.log").string();
  EXPECT_EXIT(FullLogChild(log), testing::ExitedWithCode(0), "");
  EXPECT_LE(fs::file_size(log), 4096u + 1024u);
  EXPECT_EQ(ReadBytes(m_path), m_saved);
}

TEST_F(DiskFaults, AReadOnlyDataFolderPlaysWithThePreferencesInMemoryAndSaysSoOnce) {
  EXPECT_EXIT(ReadOnlyFolderChild(m_folder, m_path), testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(m_path), m_saved);
}

}  // namespace
