#pragma once
// The debug log: one line per call on stderr, "[   12.345] text" with seconds since process start;
// warnings and errors carry "warning: " / "error: " after the stamp. The text is written exactly as given.

#include <string_view>

#include "platform/log/log_capture.h"  // LogLevel, LogLine, LogCapture: the log's test side

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);

  // Global stderr echo (on by default). Live captures receive lines either way.
  static void SetEcho(bool on);
  static bool IsEchoOn();

 private:
  static void Write(LogLevel level, std::string_view text);
};
