// The executable as a person or CI runs it: exit codes and what it prints.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status;
  std::string output;  // standard output and standard error together
};

Outcome Playhouse(const std::string& args) {
  const std::string command = std::string("\"") + PLAYHOUSE_BINARY + "\" " + args + " 2>&1";
  Outcome run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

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
  EXPECT_EQ(help.output.rfind("usage: playhouse [--assets DIR] [--scene NAME|FILE] [--headless]", 0), 0u) << help.output;

  const struct { const char* args; const char* message; } bad[] = {
      {"--frobnicate", "unknown option \"--frobnicate\""},
      {"--frames", "--frames needs a value"},
      {"--frames many", "--frames expects a whole number of frames, found \"many\""},
      {"--window 12", "--window expects WIDTHxHEIGHT"},
      {"--fixed-dt 0", "--fixed-dt expects seconds between 0 and 1"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.args);
    const Outcome run = Playhouse(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

TEST_F(ExecutableTest, CheckPassesOnTheShippedAssetsAndNamesTheProblemInABrokenCopy) {
  const Outcome good = Playhouse("--check");
  EXPECT_EQ(good.status, 0) << good.output;

  const fs::path copy = folder / "assets";
  fs::copy(PLAYHOUSE_SOURCE_ASSETS, copy, fs::copy_options::recursive);
  {
    std::ofstream broken(copy / "scenes" / "engine_demo.json", std::ios::trunc);
    broken << R"({ "name": "Engine Demo", "objects": [ { "name": "Room", "components": [ { "type": "Nope" } ] } ] })";
  }
  const Outcome bad = Playhouse("--check --assets \"" + copy.string() + "\"");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.output.find("scenes/engine_demo.json: /objects/0/components/0/type: expected a registered component type, found \"Nope\""),
            std::string::npos)
      << bad.output;
}

TEST_F(ExecutableTest, AHeadlessRunWritesItsScreenshotAfterTheLastFrame) {
  const std::string shot = In("shots/last.png");
  const Outcome run = Playhouse("--headless --frames 3 --window 320x200 --prefs \"" + In("prefs.txt") + "\" --screenshot \"" + shot + "\"");
  EXPECT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(fs::exists(shot));
  std::ifstream png(shot, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(ExecutableTest, AFailedScriptExpectationExitsNonZeroWithItsLine) {
  const std::string script = In("tour.txt");
  {
    std::ofstream out(script);
    out << "scene Engine Demo\nwait 0.1\nexpect Room/Table position 9 9\n";
  }
  const Outcome run = Playhouse("--headless --prefs \"" + In("prefs.txt") + "\" --script \"" + script + "\"");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("tour.txt:3: expect Room/Table position"), std::string::npos) << run.output;

  const Outcome demo = Playhouse("--headless --demo --demo-out \"" + In("demo") + "\" --prefs \"" + In("prefs.txt") + "\"");
  EXPECT_EQ(demo.status, 0) << demo.output;
  EXPECT_TRUE(fs::exists(folder / "demo" / "01-engine-demo.png"));
}

}  // namespace
