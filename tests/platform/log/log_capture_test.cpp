/*
 * Checks how LogCapture records the lines logged through Debug while it exists, and how its search
 * cursor moves. The captures are built with true, which keeps the lines off stderr. Several may be
 * alive at once, each receiving the lines of its own lifetime. ConsumeContaining moves a cursor
 * over the stored lines, while Contains searches them without regard to it.
 */
#include "platform/log/log_capture.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/log/debug_log.h"

TEST(LogCapture, KeepsLevelAndExactTextOfEveryLine) {
  LogCapture capture(true);
  Debug::Log("plain");
  // A capture stores one entry per call, not per printed line, so the embedded newline here and
  // the empty text below give one entry each.
  Debug::LogWarning("two\nlines");
  Debug::LogError("");

  ASSERT_EQ(capture.Lines().size(), 3u);
  EXPECT_EQ(capture.Lines()[0].level, LogLevel::Info);
  EXPECT_EQ(capture.Lines()[0].text, "plain");
  EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(capture.Lines()[1].text, "two\nlines");
  EXPECT_EQ(capture.Lines()[2].level, LogLevel::Error);
  EXPECT_EQ(capture.Lines()[2].text, "");
}

TEST(LogCapture, NestedCapturesEachSeeTheLinesOfTheirOwnLifetime) {
  LogCapture outer(true);
  Debug::Log("before");
  {
    LogCapture inner(true);
    Debug::Log("during");
    EXPECT_FALSE(inner.Contains("before"));
    EXPECT_TRUE(inner.Contains("during"));
    EXPECT_EQ(inner.Lines().size(), 1u);
  }
  Debug::Log("after");
  ASSERT_EQ(outer.Lines().size(), 3u);
  EXPECT_EQ(outer.Lines()[2].text, "after");
}

TEST(LogCapture, CapturesMayEndInAnyOrder) {
  auto first = std::make_unique<LogCapture>(true);
  auto second = std::make_unique<LogCapture>(true);
  // The older of the live captures ends first, here and again below, so ending one must detach
  // that very capture and not simply the newest.
  first.reset();
  Debug::Log("second only");
  auto third = std::make_unique<LogCapture>(true);
  Debug::Log("second and third");
  EXPECT_EQ(second->Lines().size(), 2u);
  second.reset();
  Debug::Log("third only");

  ASSERT_EQ(third->Lines().size(), 2u);
  EXPECT_EQ(third->Lines()[0].text, "second and third");
  EXPECT_EQ(third->Lines()[1].text, "third only");
}

TEST(LogCapture, ConsumeContainingMatchesOnlyLinesSinceTheLastMatch) {
  LogCapture capture(true);
  Debug::Log("Tap on Oven");
  Debug::Log("Door opened");
  Debug::Log("Tap on Fridge");

  // The match is at index 1, so searching resumes at index 2; the three misses leave it there and
  // "Tap on" then finds the Fridge line.
  EXPECT_TRUE(capture.ConsumeContaining("Door"));
  EXPECT_FALSE(capture.ConsumeContaining("Oven")) << "a line before the cursor must not match";
  EXPECT_FALSE(capture.ConsumeContaining("Door")) << "a consumed line must not match twice";
  EXPECT_FALSE(capture.ConsumeContaining("Bath")) << "a miss";
  EXPECT_TRUE(capture.ConsumeContaining("Tap on")) << "a miss must leave the cursor where it was";
  EXPECT_FALSE(capture.ConsumeContaining("Tap on"));

  Debug::Log("Door opened");
  EXPECT_TRUE(capture.ConsumeContaining("Door")) << "a new line after the cursor matches";
  EXPECT_TRUE(capture.Contains("Oven")) << "Contains ignores the cursor";
}

TEST(LogCapture, ClearDropsLinesAndRewindsTheCursor) {
  LogCapture capture(true);
  Debug::Log("one");
  Debug::Log("two");
  ASSERT_TRUE(capture.ConsumeContaining("two"));
  capture.Clear();
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_FALSE(capture.Contains("one"));

  Debug::Log("one");
  // Without the rewind the cursor would stand at 2, past the single new line at index 0.
  EXPECT_TRUE(capture.ConsumeContaining("one")) << "the cursor must start again at the first line";
}
