// The executable as a person or CI runs it: exit codes and what it prints.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_command.h"

namespace fs = std::filesystem;

namespace {

// `prefix` runs the game inside another command (xvfb-run).
Outcome Playhouse(const std::string& args, const std::string& prefix = "") {
  // The prefix is joined on as it stands, so it must end in a space. Only the binary's path is
  // quoted here; callers quote the paths inside their arguments themselves.
  return RunCommand(prefix + "\"" + PLAYHOUSE_BINARY + "\" " + args);
}

// Each test has a folder of its own for preferences, logs, scripts and pictures, so no run sees
// the settings or the log another test left. The game is started as a separate process, and tests
// judge it by its exit status, its output and the files it leaves here.
class ExecutableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("playhouse-exe-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string In(const std::string& name) const { return (folder / name).string(); }
  fs::path folder;
};

TEST_F(ExecutableTest, HelpAndBadOptions) {
  const Outcome help = Playhouse("--help");
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // output begins with the usage line.
  EXPECT_EQ(help.output.rfind("usage: playhouse [--assets DIR] [--scene NAME|FILE] [--headless]", 0), 0u) << help.output;

  // The two large windows break different limits. 16384 is over the 8192 allowed for a side;
  // 8192x8192 keeps to that but has 67,108,864 pixels, more than the 33,177,600 of 7680x4320.
  const struct { const char* args; const char* message; } bad[] = {
      {"--frobnicate", "unknown option \"--frobnicate\""},
      {"--frames", "--frames needs a value"},
      {"--frames many", "--frames expects a whole number of frames, found \"many\""},
      {"--window 12", "--window expects WIDTHxHEIGHT"},
      {"--window 16384x16384", "--window expects WIDTHxHEIGHT in pixels (64 to 8192 a side, at most 7680x4320 in all)"},
      {"--window 8192x8192", "found \"8192x8192\""},
      {"--fixed-dt 0", "--fixed-dt expects seconds between 0 and 1"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.args);
    const Outcome run = Playhouse(c.args);
    // A command line that cannot be understood exits with 2, apart from the 1 that the tests below
    // expect when the content or a script fails.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

TEST_F(ExecutableTest, TheVersionIsTheProjects) {
  const Outcome run = Playhouse("--version");
  EXPECT_EQ(run.status, 0);
  // The whole output is compared, so a single extra line, such as a log message, fails this. The
  // version macro has to be a string literal for the three pieces to join.
  EXPECT_EQ(run.output, "playhouse " PLAYHOUSE_VERSION "\n");
}

// A file that cannot be opened reads as empty text, so a missing log shows up as a line not found.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Quiet by default: the debug lines go to playhouse.log beside the preferences, and to the
// terminal only with --verbose; warnings and errors always reach it.
TEST_F(ExecutableTest, TheDebugLogGoesToTheFileBesideThePreferencesAndToStderrOnlyWhenVerbose) {
  const std::string args = "--headless --frames 3 --window 320x200 --prefs \"" + In("prefs.txt") + "\"";
  // The text stops before the folder's path, which differs from one machine to the next.
  const std::string line = std::string("Playhouse ") + PLAYHOUSE_VERSION + ": assets in ";

  const Outcome quiet = Playhouse(args);
  EXPECT_EQ(quiet.status, 0) << quiet.output;
  EXPECT_EQ(quiet.output.find(line), std::string::npos) << quiet.output;
  EXPECT_NE(ReadFile(folder / "playhouse.log").find(line), std::string::npos);

  // The same preferences path means the same log path, so this second run also has to move the
  // first run's log aside to playhouse.log.1.
  const Outcome verbose = Playhouse(args + " --verbose");
  EXPECT_EQ(verbose.status, 0) << verbose.output;
  EXPECT_NE(verbose.output.find(line), std::string::npos) << verbose.output;
  EXPECT_NE(ReadFile(folder / "playhouse.log").find(line), std::string::npos);
  EXPECT_NE(ReadFile(folder / "playhouse.log.1").find(line), std::string::npos) << "the last run's log is kept";

  // Preferences that are a folder are an error: it reaches the terminal without --verbose.
  fs::create_directories(folder / "a folder");
  // The folder given as preferences lies in the test's folder, so the log is still written to the
  // same playhouse.log. The run carries on despite the error and ends with 0.
  const Outcome error = Playhouse("--headless --frames 3 --window 320x200 --prefs \"" + In("a folder") + "\"");
  EXPECT_EQ(error.status, 0) << error.output;
  EXPECT_NE(error.output.find("] error: Preferences: '" + In("a folder") + "' is a folder"), std::string::npos)
      << error.output;
  // The error was printed but the debug line was not: an error does not turn the quiet terminal
  // into a verbose one.
  EXPECT_EQ(error.output.find(line), std::string::npos) << error.output;
  EXPECT_NE(ReadFile(folder / "playhouse.log").find("] error: Preferences: '"), std::string::npos);
}

TEST_F(ExecutableTest, AMissingAssetsFolderIsNamed) {
  const Outcome run = Playhouse("--headless --frames 3 --assets \"" + In("nowhere") + "\" --prefs \"" + In("prefs.txt") + "\"");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("error: no assets folder (one holding project.json) in \"" + In("nowhere") + "\""),
            std::string::npos)
      << run.output;
}

TEST_F(ExecutableTest, CheckPassesOnTheShippedAssetsAndNamesTheProblemInABrokenCopy) {
  const Outcome good = Playhouse("--check");
  EXPECT_EQ(good.status, 0) << good.output;

  const fs::path copy = folder / "assets";
  // The shipped assets are copied so that the damage below never touches the source tree.
  fs::copy(PLAYHOUSE_SOURCE_ASSETS, copy, fs::copy_options::recursive);
  {
    // The stream lives in its own block: it has to be closed, and its text written out, before the
    // game reads the file.
    std::ofstream broken(copy / "scenes" / "engine_demo.json", std::ios::trunc);
    broken << R"({ "name": "Engine Demo", "objects": [ { "name": "Room", "components": [ { "type": "Nope" } ] } ] })";
  }
  const Outcome bad = Playhouse("--check --assets \"" + copy.string() + "\"");
  EXPECT_EQ(bad.status, 1);
  // The problem is located by its path in the JSON: first object, its first component, that
  // component's type.
  EXPECT_NE(bad.output.find("scenes/engine_demo.json: /objects/0/components/0/type: expected a registered component type, found \"Nope\""),
            std::string::npos)
      << bad.output;

  // The demo tour is content too.
  { std::ofstream(copy / "demo" / "tour.txt", std::ios::app) << "tap one two\n"; }
  // The broken scene is still in this copy, so the exit status alone would prove nothing about the
  // script. The messages do, and they show that checking goes on past a bad scene. The line number
  // is left open, as it depends on the tour's length.
  const Outcome badScript = Playhouse("--check --assets \"" + copy.string() + "\"");
  EXPECT_EQ(badScript.status, 1);
  EXPECT_NE(badScript.output.find("tour.txt:"), std::string::npos) << badScript.output;
  EXPECT_NE(badScript.output.find(": tap: \"one\" is not a number"), std::string::npos) << badScript.output;
}

TEST_F(ExecutableTest, AHeadlessRunWritesItsScreenshotAfterTheLastFrame) {
  // Nothing here creates the shots folder, so the run has to make it.
  const std::string shot = In("shots/last.png");
  const Outcome run = Playhouse("--headless --frames 3 --window 320x200 --prefs \"" + In("prefs.txt") + "\" --screenshot \"" + shot + "\"");
  EXPECT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(fs::exists(shot));
  std::ifstream png(shot, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file starts with the byte 0x89 and then the letters PNG, hence the comparison from the
  // second byte. After a short read the zeros left in the array make it fail.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(ExecutableTest, AFailedScriptExpectationExitsNonZeroWithItsLine) {
  const std::string script = In("tour.txt");
  {
    std::ofstream out(script);
    // The expectation is the script's third line, which is where the 3 in tour.txt:3 below comes
    // from.
    out << "scene Engine Demo\nwait 0.1\nexpect Room/Table position 9 9\n";
  }
  const Outcome run = Playhouse("--headless --prefs \"" + In("prefs.txt") + "\" --script \"" + script + "\"");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("tour.txt:3: expect Room/Table position"), std::string::npos) << run.output;

  // The shipped tour is the passing counterpart: it must end with 0 and leave its pictures in a
  // folder that did not exist before.
  const Outcome demo = Playhouse("--headless --demo --demo-out \"" + In("demo") + "\" --prefs \"" + In("prefs.txt") + "\"");
  EXPECT_EQ(demo.status, 0) << demo.output;
  EXPECT_TRUE(fs::exists(folder / "demo" / "17-engine-demo.png"));
}


// The game record is read by GameManager's field names, in a script run as a person runs one.
TEST_F(ExecutableTest, TheSoundSettingScriptFollowsTheRecordsSoundStateOffAndOnAgain) {
  const Outcome run = Playhouse("--headless --prefs \"" + In("prefs.txt") + "\" --script \"" +
                                std::string(PLAYHOUSE_TEST_SCRIPTS) + "/sound_setting.txt\"");
  EXPECT_EQ(run.status, 0) << run.output;
  // The status is not enough by itself; this line shows that the script was really played to its
  // end.
  EXPECT_NE(run.output.find("sound_setting.txt passed"), std::string::npos) << run.output;
}

TEST_F(ExecutableTest, AWrongRecordValueFailsWithTheLineAndAMisspelledFieldIsNamedBeforeTheRun) {
  // Writes a script into the test's folder and plays it. The temporary stream closes at the end of
  // its statement, so the text is on disk before the game starts.
  const auto play = [&](const std::string& name, const std::string& text) {
    std::ofstream(In(name)) << text;
    return Playhouse("--headless --prefs \"" + In("prefs.txt") + "\" --script \"" + In(name) + "\"");
  };
  const Outcome wrong = play("wrong.txt", "scene 3-Bedroom\nexpect-state GameManager.soundState false\n");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.output.find("wrong.txt:2: expect-state GameManager.soundState: expected false, found true"),
            std::string::npos)
      << wrong.output;

  const Outcome misspelled = play("misspelled.txt", "scene 3-Bedroom\nexpect-state GameManager.soundStat false\n");
  // A misspelled field ends with 1 like a failed expectation, not with the 2 of a bad option.
  EXPECT_EQ(misspelled.status, 1);
  EXPECT_NE(misspelled.output.find("misspelled.txt:2: expect-state GameManager.soundStat: expected a field of "
                                   "GameManager (showAds, showAdsOnHome, "),
            std::string::npos)
      << misspelled.output;
  // The message is matched at its start and its end only, so the list of fields in between may
  // grow without breaking the test.
  EXPECT_NE(misspelled.output.find(", found \"soundStat\""), std::string::npos) << misspelled.output;
}

}  // namespace

namespace {

// Pixels are stored row by row without padding, four bytes each in the order red, green, blue,
// alpha. At does not check its range; in a picture 640 wide, x 2 and y 1 give byte (640 + 2) * 4 =
// 2568.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// A file that cannot be read or converted gives a picture of 0 by 0, which the caller's size
// checks turn into a failure.
Picture Load(const std::string& file) {
  Picture p;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return p;
  // The conversion makes a second surface, so both have to be freed. This format has its bytes in
  // the order R, G, B, A on every machine.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return p;
  p.width = rgba->w;
  p.height = rgba->h;
  p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
  // Copied a row at a time because a surface's rows may be padded: its pitch can be more than
  // width * 4.
  for (int y = 0; y < p.height; ++y)
    std::memcpy(&p.rgba[static_cast<size_t>(y) * p.width * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(p.width) * 4);
  SDL_FreeSurface(rgba);
  return p;
}

TEST_F(ExecutableTest, TheWindowShowsTheSandboxAsTheHeadlessRunDrawsIt) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // A fixed number of frames at a fixed step brings both runs to the same moment, 90 * 0.0166667 =
  // 1.5 seconds in, so the pictures can be compared.
  const std::string common = " --scene sandbox --frames 90 --fixed-dt 0.0166667 --window 640x360 --prefs \"" + In("prefs.txt") + "\"";
  const std::string windowShot = In("window.png"), headlessShot = In("headless.png");
  // The X server's client libraries, which SDL loads and unloads on its own, leave allocations that
  // leak checking cannot even name; our own code's leaks are checked by the headless run below,
  // which runs the same drawing code.
  // The test runner picks SDL's dummy video driver for everything else; the window needs the X one.
  const std::string environment = "env -u SDL_VIDEODRIVER ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" ";
  // --verbose: the window's line is a debug line, which otherwise goes only to the log file.
  const Outcome window = Playhouse("--verbose --screenshot \"" + windowShot + "\"" + common,
                                   environment + "xvfb-run -a -s \"-screen 0 1024x768x24\" ");
  ASSERT_EQ(window.status, 0) << window.output;
  // Makes sure a real X window was drawn to. On another video driver the comparison below would
  // say nothing about the window.
  ASSERT_NE(window.output.find("Window: 640x360 on the x11 video driver"), std::string::npos) << window.output;
  const Outcome headless = Playhouse("--headless --screenshot \"" + headlessShot + "\"" + common);
  ASSERT_EQ(headless.status, 0) << headless.output;

  const Picture a = Load(windowShot), b = Load(headlessShot);
  // The sizes must agree before the comparison, which uses the first picture's length to index
  // both.
  ASSERT_EQ(a.width, 640);
  ASSERT_EQ(a.height, 360);
  ASSERT_EQ(b.width, a.width);
  ASSERT_EQ(b.height, a.height);
  // The same drawing code on two renderers: the pictures agree but for edge filtering.
  double difference = 0;
  // Adds up the differences over all four channels; divided by the number of values, this is the
  // mean difference on the scale of 0 to 255. For 640x360 that is 921,600 values, so the sum must
  // stay below 2,764,800.
  for (size_t i = 0; i < a.rgba.size(); ++i) difference += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
  EXPECT_LT(difference / static_cast<double>(a.rgba.size()), 3.0);
  // Not a blank picture: the floor's green and the ball's red are there.
  int green = 0, red = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const uint8_t* p = a.At(x, y);
      // Each condition counts as 0 or 1, so these are numbers of matching pixels out of 230,400.
      // Only the window's picture is counted, as the other was just found to be close to it.
      green += p[1] > 180 && p[0] < 180 && p[2] < 130;
      red += p[0] > 210 && p[1] < 130 && p[2] < 120;
    }
  EXPECT_GT(green, 500);
  EXPECT_GT(red, 300);
}

}  // namespace
