/*
 * Drives the static Debug logger and compares what reaches stderr, and what LogCapture objects
 * receive, with the text passed in. The log calls run inside StderrOf, which returns what was
 * written while its block ran. Echo is a switch shared by the whole process, so the test that
 * turns it off also turns it on again.
 */
#include "platform/log/debug_log.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whatever a block writes to stderr.
template <class F>
std::string StderrOf(F&& block) {
  // GoogleTest allows one stderr capture at a time, so a block passed here must not call StderrOf
  // itself.
  testing::internal::CaptureStderr();
  block();
  return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(DebugLog, EchoesStampedLinesWithTheTextExactlyAsGiven) {
  const std::string out = StderrOf([] {
    Debug::Log("Sticker placed:  Star 3 = done ");
    Debug::LogWarning("door is stuck");
    Debug::LogError("no sprite 'cat.svg'");
  });
  const std::vector<std::string> lines = SplitLines(out);
  ASSERT_EQ(lines.size(), 3u) << out;
  // A right-aligned stamp of seconds with milliseconds, nine characters wide.
  const std::regex stamp(R"(^\[ *[0-9]+\.[0-9]{3}\] )");
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(std::regex_search(line, stamp));
    // The opening bracket is at 0, the nine stamp characters at 1 to 9 and the closing bracket at
    // 10, so after one space the text begins at 12, where the checks below cut.
    EXPECT_EQ(line.find(']'), 10u);
  }
  EXPECT_EQ(lines[0].substr(12), "Sticker placed:  Star 3 = done ");
  EXPECT_EQ(lines[1].substr(12), "warning: door is stuck");
  EXPECT_EQ(lines[2].substr(12), "error: no sprite 'cat.svg'");
}

TEST(DebugLog, LongLinesAreWrittenWhole) {
  const std::string text(5000, 'x');
  const std::string out = StderrOf([&] { Debug::Log(text); });
  // substr(12) throws on a shorter string, so the length is asserted first.
  ASSERT_GE(out.size(), 12u);
  EXPECT_EQ(out.substr(12), text + "\n");
}

TEST(DebugLog, EchoCanBeSwitchedOffWhileCapturesStillReceiveLines) {
  LogCapture capture;
  Debug::SetEcho(false);
  const std::string silenced = StderrOf([] { Debug::LogError("silenced"); });
  Debug::SetEcho(true);
  const std::string echoed = StderrOf([] { Debug::Log("echoed"); });

  EXPECT_EQ(silenced, "");
  EXPECT_NE(echoed.find("echoed"), std::string::npos);
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(capture.Lines()[0].text, "silenced");
}

TEST(DebugLog, AQuietCaptureSilencesStderrOnlyWhileItLives) {
  // Alive before, during and after the quiet capture, it shows that quietness affects stderr and
  // not what other captures receive.
  LogCapture loud;
  std::string during;
  {
    LogCapture quiet(true);
    during = StderrOf([] { Debug::Log("inside"); });
    EXPECT_TRUE(quiet.Contains("inside"));
  }
  const std::string after = StderrOf([] { Debug::Log("outside"); });

  EXPECT_EQ(during, "");
  EXPECT_NE(after.find("outside"), std::string::npos);
  EXPECT_TRUE(loud.Contains("inside"));
  EXPECT_TRUE(loud.Contains("outside"));
}
