#include "platform/log/debug_log.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point ProcessStart() {
  static const Clock::time_point start = Clock::now();
  return start;
}

// Pins the start time during static initialisation, before main, rather than at the first log line.
const Clock::time_point g_pinStart = ProcessStart();

bool g_echo = true;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Info: break;
  }
  return "";
}

// One fwrite per line where it fits, so lines from a child process and ours interleave whole.
// A stack buffer keeps logging free of allocation.
void Echo(LogLevel level, std::string_view text) {
  const double seconds = std::chrono::duration<double>(Clock::now() - ProcessStart()).count();
  char buffer[1024];
  const int header = std::snprintf(buffer, sizeof buffer, "[%9.3f] %s", seconds, Prefix(level));
  if (header < 0) return;
  const std::size_t headerSize = static_cast<std::size_t>(header);
  if (headerSize + text.size() + 1 <= sizeof buffer) {
    std::memcpy(buffer + headerSize, text.data(), text.size());
    buffer[headerSize + text.size()] = '\n';
    std::fwrite(buffer, 1, headerSize + text.size() + 1, stderr);
  } else {
    std::fwrite(buffer, 1, headerSize, stderr);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
}

}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::SetEcho(bool on) { g_echo = on; }
bool Debug::IsEchoOn() { return g_echo; }

void Debug::Write(LogLevel level, std::string_view text) {
  if (g_echo && !LogCapture::AnyQuiet()) Echo(level, text);
  LogCapture::Deliver(level, text);
}
