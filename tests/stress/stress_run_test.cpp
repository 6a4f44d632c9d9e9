// The random player reports what it finds: a room with a thing where no drop may leave it fails
// the run after the first drop, names the thing and why, and writes a script that replays the
// visit.

#include "stress/stress_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "platform/script/script_parser.h"

namespace {

namespace fs = std::filesystem;

TEST(StressRunTest, AThingLostInARoomFailsTheRunWithItsNameAndAReplayScript) {
  const fs::path out = fs::temp_directory_path() / ("playhouse-stress-run-" + std::to_string(::getpid()));
  fs::remove_all(out);
  fs::create_directories(out);
  StressOptions options;
  options.scenes = {PLAYHOUSE_TEST_DATA "/stress/duck_outside.json"};
  options.events = 5000;
  options.gesturesPerVisit = 10;
  options.stallSeconds = 0;
  options.failureFolder = out.string();
  const StressReport report = RunStress(options);

  EXPECT_FALSE(report.passed);
  ASSERT_EQ(report.failures.size(), 1u) << "the first failure stops the run";
  EXPECT_NE(report.failure.find("Duck is lost (outside the room)"), std::string::npos) << report.failure;
  EXPECT_NE(report.failure.find("visit seed "), std::string::npos) << report.failure;
  EXPECT_GE(report.drops, 1);

  ASSERT_FALSE(report.replayFile.empty());
  std::ifstream in(report.replayFile);
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(script.rfind("# stress failure: Duck is lost", 0), 0u) << script.substr(0, 200);
  const ScriptParseResult parsed = ScriptParser::ParseFile(report.replayFile);
  EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front();
  EXPECT_GT(parsed.script.commands.size(), 3u) << "the scene and the gestures that led there";
  fs::remove_all(out);
}

}  // namespace
