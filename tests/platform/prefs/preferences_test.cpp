/*
 * Puts a store of named integers through its whole life: values are set in memory, Flush writes
 * them to a text file by way of a temporary file beside it, and a second Preferences on the same
 * path loads them to show what reached the disk. The fixture supplies a folder and raw byte
 * access, so tests can plant damaged files and compare exact content. The dirty flag ties the
 * steps together: a real change sets it, a successful flush or load clears it, and a failed flush
 * keeps it. Files that do not parse are moved aside under a number, while things that are not
 * ordinary files stay untouched.
 */
#include "platform/prefs/preferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/log/debug_log.h"

#include <sys/stat.h>

// A fresh temporary folder per test for preference files, removed afterwards.
class PreferencesTest : public testing::Test {
 protected:
  // The folder name joins the test's name with a clock reading, so a repeated run does not meet
  // files left by an earlier one.
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    m_folder = std::filesystem::temp_directory_path() /
               ("playhouse-prefs-" + std::string(info->name()) + "-" + std::to_string(stamp));
    std::filesystem::create_directories(m_folder);
    m_path = (m_folder / "prefs.txt").string();
  }
  void TearDown() override {
    // With an error code the removal reports failure instead of throwing, so a cleanup problem
    // does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }

  // Binary mode keeps every byte as it is on disk. A file that cannot be opened reads as an empty
  // string.
  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Replaces the whole content. The stream closes when the function returns, so the bytes are in
  // the file before the test goes on.
  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // This follows links, so a link whose target is gone counts as missing. Where the link itself
  // matters, the tests ask symlink_status instead.
  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

  std::filesystem::path m_folder;
  std::string m_path;
};

TEST_F(PreferencesTest, ValuesSurviveAReload) {
  {
    Preferences prefs(m_path);
    ASSERT_TRUE(prefs.Load()) << "a missing file is an empty store";
    prefs.SetInt("Stickers", 12);
    prefs.SetInt("Lowest", INT_MIN);
    prefs.SetInt("Highest", INT_MAX);
    // Zero is also what GetInt returns for an unknown key, so only HasKey can tell a stored zero
    // from a missing one.
    prefs.SetInt("Zero", 0);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_FALSE(prefs.IsDirty());
  }
  Preferences reloaded(m_path);
  ASSERT_TRUE(reloaded.Load());
  EXPECT_EQ(reloaded.GetInt("Stickers"), 12);
  EXPECT_EQ(reloaded.GetInt("Lowest"), INT_MIN);
  EXPECT_EQ(reloaded.GetInt("Highest"), INT_MAX);
  EXPECT_TRUE(reloaded.HasKey("Zero"));
  EXPECT_FALSE(reloaded.HasKey("Never written"));
  EXPECT_EQ(reloaded.GetInt("Never written"), 0);
  EXPECT_EQ(reloaded.GetInt("Never written", -7), -7);
  EXPECT_FALSE(reloaded.IsDirty());
}

// Lines are sorted by byte value, not by insertion or alphabet: the capital B comes before the
// small letters. A space becomes %20 and an equals sign %3D, because " = " separates key from
// value, while a slash stays as it is.
TEST_F(PreferencesTest, FileIsSortedEscapedAndStable) {
  Preferences prefs(m_path);
  prefs.SetInt("b", 2);
  prefs.SetInt("a b", -1);
  prefs.SetInt("Bath/Duck=1", 30);
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(ReadBytes(m_path),
            "playhouse-prefs 1\n"
            "Bath/Duck%3D1 = 30\n"
            "a%20b = -1\n"
            "b = 2\n");
}

// A flush comes before each further change, so the flag starts out clean and shows the effect of
// that change alone.
TEST_F(PreferencesTest, OnlyRealChangesMakeTheStoreDirty) {
  Preferences prefs(m_path);
  prefs.SetInt("Level", 3);
  ASSERT_TRUE(prefs.Flush());

  prefs.SetInt("Level", 3);
  prefs.DeleteKey("Missing");
  EXPECT_FALSE(prefs.IsDirty());
  // A clean Flush must not touch the disk: the removed file stays removed.
  std::filesystem::remove(m_path);
  EXPECT_TRUE(prefs.Flush());
  EXPECT_FALSE(Exists(m_path));

  prefs.SetInt("Level", 4);
  EXPECT_TRUE(prefs.IsDirty()) << "a changed value";
  ASSERT_TRUE(prefs.Flush());
  prefs.SetInt("New", 0);
  EXPECT_TRUE(prefs.IsDirty()) << "a new key, even with the default value";
  ASSERT_TRUE(prefs.Flush());
  prefs.DeleteKey("New");
  EXPECT_TRUE(prefs.IsDirty()) << "a deleted key";
  ASSERT_TRUE(prefs.Flush());
  // "Level" is still stored at this point, so there is something to delete. The second DeleteAll
  // finds the store empty and changes nothing.
  prefs.DeleteAll();
  EXPECT_TRUE(prefs.IsDirty()) << "deleting everything";
  ASSERT_TRUE(prefs.Flush());
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.IsDirty()) << "deleting from an empty store";
}

TEST_F(PreferencesTest, DeletionsSurviveAReload) {
  Preferences prefs(m_path);
  prefs.SetInt("keep", 1);
  prefs.SetInt("drop", 2);
  ASSERT_TRUE(prefs.Flush());
  prefs.DeleteKey("drop");
  ASSERT_TRUE(prefs.Flush());
  {
    Preferences reloaded(m_path);
    ASSERT_TRUE(reloaded.Load());
    EXPECT_FALSE(reloaded.HasKey("drop"));
    EXPECT_EQ(reloaded.GetInt("keep"), 1);
  }
  // An emptied store still has to be written out; if the flush were skipped, "keep" would come
  // back at the next load.
  prefs.DeleteAll();
  ASSERT_TRUE(prefs.Flush());
  Preferences reloaded(m_path);
  ASSERT_TRUE(reloaded.Load());
  EXPECT_FALSE(reloaded.HasKey("keep"));
}

TEST_F(PreferencesTest, ACrashBetweenWriteAndRenameLeavesTheOldFile) {
  Preferences prefs(m_path);
  prefs.SetInt("Stars", 1);
  ASSERT_TRUE(prefs.Flush());
  const std::string oldBytes = ReadBytes(m_path);

  prefs.SetInt("Stars", 2);
  // Flush writes the new content to the temporary file and renames it over the real one as its
  // last step. Stopping between the two stands for a crash: the real file still holds 1, and the
  // value 2 stays dirty in memory.
  prefs.SetFlushFaultForTesting(FlushFault::StopBeforeRename);
  EXPECT_FALSE(prefs.Flush());
  EXPECT_TRUE(prefs.IsDirty());
  EXPECT_EQ(ReadBytes(m_path), oldBytes);
  EXPECT_TRUE(Exists(m_path + ".tmp")) << "the seam stops after the temporary file is written";

  {
    // The next start of the game, after the crash.
    Preferences restarted(m_path);
    EXPECT_TRUE(restarted.Load());
    EXPECT_EQ(restarted.GetInt("Stars"), 1);
    EXPECT_FALSE(Exists(m_path + ".tmp")) << "the stale temporary file is removed";
  }

  // The fault applies to one Flush only.
  EXPECT_TRUE(prefs.Flush());
  Preferences reloaded(m_path);
  ASSERT_TRUE(reloaded.Load());
  EXPECT_EQ(reloaded.GetInt("Stars"), 2);
}

TEST_F(PreferencesTest, AStaleTemporaryFileNeverReplacesTheRealOne) {
  WriteBytes(m_path, "playhouse-prefs 1\nStars = 5\n");
  // This file is well formed and still has to lose. A leftover means that the rename did not
  // happen, so the real file is the last completed save.
  WriteBytes(m_path + ".tmp", "playhouse-prefs 1\nStars = 9\n");
  Preferences prefs(m_path);
  ASSERT_TRUE(prefs.Load());
  EXPECT_EQ(prefs.GetInt("Stars"), 5);
  EXPECT_FALSE(Exists(m_path + ".tmp"));
}

TEST_F(PreferencesTest, ACorruptFileIsKeptAsideLoggedAndTheStoreStartsEmpty) {
  // The first byte is a NUL, which would end a plain C string at once. The string is therefore
  // built with an explicit length, less one for the terminator.
  const char garbage[] = "\x00\xff\xfe\x01 garbage\n\x7f";
  // The line is the number, counted from 1, that the log message must name.
  struct Case { const char* name; std::string bytes; int line; };
  // One bad line rejects the whole file. A last line without its newline counts as cut off even if
  // it parses, since "Boat = 1" could be the start of a longer number. 2147483648 is one more than
  // the largest 32-bit int.
  const Case cases[] = {
      {"garbage bytes", std::string(garbage, sizeof garbage - 1), 1},
      {"empty file", "", 1},
      {"wrong header", "playhouse-prefs 2\nStars = 1\n", 1},
      {"truncated line", "playhouse-prefs 1\nStars = 1\nBoat = 1", 3},
      {"bad number", "playhouse-prefs 1\nStars = 1\nBoat = two\n", 3},
      {"number out of range", "playhouse-prefs 1\nStars = 2147483648\n", 2},
      {"number with junk", "playhouse-prefs 1\nStars = 12 \n", 2},
      {"no separator", "playhouse-prefs 1\nStars=1\n", 2},
      {"missing value", "playhouse-prefs 1\nStars = \n", 2},
      {"bad escape", "playhouse-prefs 1\nStars = 1\nBad%G1 = 1\n", 3},
      {"cut escape", "playhouse-prefs 1\nBad%4 = 1\n", 2},
      {"duplicate key", "playhouse-prefs 1\nStars = 1\nStars = 2\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The copy kept by the previous case would otherwise hold number 1, and this case's copy would
    // go to number 2.
    std::filesystem::remove(m_path + ".corrupt-1");
    WriteBytes(m_path, c.bytes);
    // A new capture for each case keeps the count of one message per load exact.
    LogCapture log(true);

    Preferences prefs(m_path);
    EXPECT_FALSE(prefs.Load());

    // Several cases have a good "Stars" line before the bad one; values read up to that point must
    // not remain in the store.
    EXPECT_FALSE(prefs.HasKey("Stars"));
    EXPECT_FALSE(prefs.IsDirty());
    // The file is moved, not copied, so the path is free for the next save.
    EXPECT_FALSE(Exists(m_path));
    EXPECT_EQ(ReadBytes(m_path + ".corrupt-1"), c.bytes) << "the bytes are kept intact";
    ASSERT_EQ(log.Lines().size(), 1u);
    const LogLine& line = log.Lines()[0];
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find(m_path), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("line " + std::to_string(c.line) + ":"), std::string::npos) << line.text;

    // The game goes on from defaults and saves a good file again.
    prefs.SetInt("Stars", 4);
    ASSERT_TRUE(prefs.Flush());
    Preferences reloaded(m_path);
    EXPECT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.GetInt("Stars"), 4);
  }
}

TEST_F(PreferencesTest, CorruptCopiesTakeTheFirstFreeNumber) {
  WriteBytes(m_path + ".corrupt-1", "older");
  // Leaves a gap at 2. The first free number is used rather than one past the highest, and no
  // older copy is overwritten.
  WriteBytes(m_path + ".corrupt-3", "oldest");
  WriteBytes(m_path, "not a prefs file\n");
  LogCapture log(true);

  Preferences prefs(m_path);
  EXPECT_FALSE(prefs.Load());
  EXPECT_EQ(ReadBytes(m_path + ".corrupt-1"), "older");
  EXPECT_EQ(ReadBytes(m_path + ".corrupt-2"), "not a prefs file\n");
  EXPECT_EQ(ReadBytes(m_path + ".corrupt-3"), "oldest");
  EXPECT_TRUE(log.Contains(m_path + ".corrupt-2")) << "the log says where the file went";
}

TEST_F(PreferencesTest, TrickyKeysRoundTrip) {
  // The key with a NUL inside is built with its length, 10, because the literal alone would stop
  // after "nul".
  const std::string keys[] = {
      "",
      " ",
      "Kitchen Table",
      " leading and trailing ",
      "a = b",
      "=",
      "100%",
      "%41",  // must stay apart from "A"
      "A",
      "two\nlines",
      "tab\there",
      "carriage\rreturn",
      "Bath/Duck\\Boat",
      "Crème brûlée ☀",
      std::string("nul\0inside", 10),
      "#not a comment",
  };
  Preferences prefs(m_path);
  int value = 100;
  // Each key gets its own value, from 100 upwards, so two keys that became one in the file would
  // show as a wrong number.
  for (const std::string& key : keys) prefs.SetInt(key, value++);
  ASSERT_TRUE(prefs.Flush());

  const std::string file = ReadBytes(m_path);
  size_t newlines = 0;
  for (const char c : file) {
    // Bytes of accented letters are negative where char is signed; the cast gives them their
    // values from 128 up, so the range check is right on either kind of platform.
    const unsigned char u = static_cast<unsigned char>(c);
    EXPECT_TRUE(c == '\n' || (u >= 0x20 && u < 0x7F)) << "byte " << int(u) << " in the file";
    newlines += c == '\n';
  }
  // A key whose newline was written unescaped would add a line and break this count.
  EXPECT_EQ(newlines, std::size(keys) + 1) << "one line per key after the header";

  Preferences reloaded(m_path);
  ASSERT_TRUE(reloaded.Load());
  value = 100;
  for (const std::string& key : keys) {
    SCOPED_TRACE("key '" + key + "'");
    EXPECT_TRUE(reloaded.HasKey(key));
    // The default of −1 is not among the stored values, so a missing key cannot pass as a match.
    EXPECT_EQ(reloaded.GetInt(key, -1), value++);
  }
}

TEST_F(PreferencesTest, AFailedFlushKeepsTheDataDirtyAndLogsOnce) {
  // The folder does not exist yet. Load accepts that as an empty store, but Flush does not create
  // folders, so it fails until one is there.
  const std::string path = (m_folder / "not yet" / "prefs.txt").string();
  Preferences prefs(path);
  ASSERT_TRUE(prefs.Load());
  prefs.SetInt("Stars", 3);
  LogCapture log(true);

  EXPECT_FALSE(prefs.Flush());
  EXPECT_FALSE(prefs.Flush());
  EXPECT_TRUE(prefs.IsDirty());
  EXPECT_EQ(prefs.GetInt("Stars"), 3);
  ASSERT_EQ(log.Lines().size(), 1u) << "a failure repeated every frame is logged once";
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find(path), std::string::npos) << log.Lines()[0].text;

  // Once the cause is gone, the same object saves its kept values on the next Flush, without
  // another SetInt.
  std::filesystem::create_directories(m_folder / "not yet");
  EXPECT_TRUE(prefs.Flush());
  EXPECT_FALSE(prefs.IsDirty());
  EXPECT_FALSE(Exists(path + ".tmp"));
  Preferences reloaded(path);
  ASSERT_TRUE(reloaded.Load());
  EXPECT_EQ(reloaded.GetInt("Stars"), 3);
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsReportedAndLeftAlone) {
  std::filesystem::create_directories(m_path);
  LogCapture log(true);
  Preferences prefs(m_path);
  // A folder is neither a missing file nor a corrupt one, so Load fails and nothing is moved
  // aside.
  EXPECT_FALSE(prefs.Load());
  EXPECT_TRUE(std::filesystem::is_directory(m_path));
  EXPECT_FALSE(Exists(m_path + ".corrupt-1"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find(m_path), std::string::npos) << log.Lines()[0].text;

  prefs.SetInt("Stars", 1);
  EXPECT_FALSE(prefs.Flush());
  EXPECT_TRUE(prefs.IsDirty());
}

TEST_F(PreferencesTest, LoadReplacesWhatIsInMemory) {
  WriteBytes(m_path, "playhouse-prefs 1\nfrom%20file = 1\n");
  Preferences prefs(m_path);
  // This value is lost without a warning, since Load replaces the store instead of merging into
  // it. Values have to be set after loading.
  prefs.SetInt("unsaved", 5);
  ASSERT_TRUE(prefs.Load());
  EXPECT_FALSE(prefs.HasKey("unsaved"));
  EXPECT_EQ(prefs.GetInt("from file"), 1);
  EXPECT_FALSE(prefs.IsDirty());
}

// With no path there is nothing to write, yet Flush succeeds and clears the dirty flag, so callers
// need no special case. Load differs from that of a store with a file: it keeps the values in
// memory.
TEST(Preferences, AnEmptyPathIsAMemoryOnlyStore) {
  Preferences prefs("");
  EXPECT_TRUE(prefs.Load());
  prefs.SetInt("Stars", 2);
  EXPECT_EQ(prefs.GetInt("Stars"), 2);
  EXPECT_TRUE(prefs.Flush());
  EXPECT_FALSE(prefs.IsDirty());
  EXPECT_TRUE(prefs.Load()) << "nothing to read: the values stay";
  EXPECT_EQ(prefs.GetInt("Stars"), 2);
  EXPECT_EQ(prefs.Path(), "");
}

#if defined(__linux__)
TEST_F(PreferencesTest, DefaultPathIsInTheUserDataFolder) {
  // SDL puts the pref folder under XDG_DATA_HOME on Linux and creates it.
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied before setenv is called, because changing the variable may invalidate the pointer
  // getenv returned.
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
  const std::string path = Preferences::DefaultPath();
  // Put back before the checks, and removed if it was not set before, so that later tests in this
  // process see the environment they started with.
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");

  EXPECT_EQ(path, (m_folder / "Playhouse" / "playhouse" / "prefs.txt").string());
  EXPECT_TRUE(std::filesystem::is_directory(m_folder / "Playhouse" / "playhouse"));
}
#endif

// The path given may hold anything: only a regular file is ours. The rest is named in the log,
// never renamed, replaced or written through, and the game plays on with its values in memory.
TEST_F(PreferencesTest, WhatIsNotARegularFileIsLeftAloneAndTheStoreLivesInMemory) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    std::filesystem::file_type type;  // what stays at the path (seen without following links)
  };
  const Case cases[] = {
      {"a FIFO (opening it would wait forever)", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       std::filesystem::file_type::fifo},
      {"a link to a device read as empty", [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); },
       std::filesystem::file_type::symlink},
      {"a link to an endless device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
       std::filesystem::file_type::symlink},
      {"a link that leads nowhere", [](const std::string& p) { std::filesystem::create_symlink("gone.txt", p); },
       std::filesystem::file_type::symlink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away what the previous case left. For a link this removes the link itself and not its
    // target.
    std::filesystem::remove(m_path);
    c.make(m_path);
    LogCapture log(true);
    Preferences prefs(m_path);
    EXPECT_FALSE(prefs.Load());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("'" + m_path + "'"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("defaults kept in memory only"), std::string::npos) << log.Lines()[0].text;
    prefs.SetInt("Stars", 4);
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(prefs.GetInt("Stars"), 4) << "the run keeps its values";
    // symlink_status looks at the entry itself. A check that followed links would see the device,
    // or nothing at all for the dangling link.
    EXPECT_EQ(std::filesystem::symlink_status(m_path).type(), c.type) << "left as it was";
    EXPECT_FALSE(Exists(m_path + ".corrupt-1"));
    // Asks about the entry itself, so even a dangling link at the temporary name would be noticed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(m_path + ".tmp")));
  }
}

TEST_F(PreferencesTest, AFileTooLargeToBeOursIsLeftAlone) {
  // The header comes on top of kLargestFile filler bytes, so the file is 18 bytes over the limit.
  const std::string big = "playhouse-prefs 1\n" + std::string(Preferences::kLargestFile, '#');
  WriteBytes(m_path, big);
  LogCapture log(true);
  Preferences prefs(m_path);
  EXPECT_FALSE(prefs.Load());
  prefs.SetInt("Stars", 1);
  // The flush has to fail as well; a success would replace a file that was judged not to belong to
  // the store.
  EXPECT_FALSE(prefs.Flush());
  EXPECT_EQ(ReadBytes(m_path), big);
  EXPECT_FALSE(Exists(m_path + ".corrupt-1"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("larger than"), std::string::npos) << log.Lines()[0].text;
}

TEST_F(PreferencesTest, ALinkToARegularFileIsFollowedAndStaysALink) {
  const std::string real = (m_folder / "kept.txt").string();
  WriteBytes(real, "playhouse-prefs 1\nStars = 2\n");
  // Renaming the temporary file over this path would replace the link with a plain file and leave
  // the target at its old content. The save must therefore go to the file the link leads to.
  std::filesystem::create_symlink(real, m_path);
  Preferences prefs(m_path);
  ASSERT_TRUE(prefs.Load());
  EXPECT_EQ(prefs.GetInt("Stars"), 2);
  prefs.SetInt("Stars", 3);
  ASSERT_TRUE(prefs.Flush());
  EXPECT_TRUE(std::filesystem::is_symlink(m_path));
  EXPECT_EQ(ReadBytes(real), "playhouse-prefs 1\nStars = 3\n");
}

TEST_F(PreferencesTest, AFlushNeverWritesThroughSomethingAtTheTemporaryName) {
  Preferences prefs(m_path);
  ASSERT_TRUE(prefs.Load());
  ASSERT_EQ(::mkfifo((m_path + ".tmp").c_str(), 0600), 0);
  prefs.SetInt("Stars", 5);
  LogCapture log(true);
  EXPECT_FALSE(prefs.Flush());  // and does not wait on the FIFO
  EXPECT_TRUE(prefs.IsDirty());
  // The FIFO is still in place, neither written to nor cleared away, and the check below shows
  // that no file was made at the real path by another way.
  EXPECT_EQ(std::filesystem::symlink_status(m_path + ".tmp").type(), std::filesystem::file_type::fifo);
  EXPECT_FALSE(Exists(m_path));
}
