#pragma once
// The debug log: one line per call, "[   12.345] text" with seconds since process start; warnings
// and errors carry "warning: " / "error: " after the stamp. The text is written exactly as given.
// Lines go to standard error (the info lines only while verbose), to the log file once one is
// open (every line), and to every live capture (tests, scripts' `expect-log`).

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/log/log_capture.h"  // LogLevel, LogLine, LogCapture: the log's test side

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);

  // Global stderr echo (on by default). Live captures and the log file receive lines either way.
  static void SetEcho(bool on);
  static bool IsEchoOn();
  // Whether info lines reach stderr too (on by default, so tests and tools see everything; the
  // game turns it off unless started with --verbose). Warnings and errors are echoed regardless.
  static void SetVerbose(bool on);
  static bool IsVerbose();

  // Every line from now on also goes to the file at `path` (see LogFile: the last run's file is
  // kept as "<path>.1", and each file stays under about `maxBytes`). False with a reason when the
  // file cannot be written; the log goes on without it.
  static bool OpenLogFile(const std::string& path, std::size_t maxBytes, std::string* error);
  static void CloseLogFile();
  // The open log file's path; empty when there is none.
  static std::string LogFilePath();

 private:
  static void Write(LogLevel level, std::string_view text);
};
