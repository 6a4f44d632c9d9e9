#include "platform/log/debug_log.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/log/log_file.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point ProcessStart() {
  static const Clock::time_point start = Clock::now();
  return start;
}

// Pins the start time during static initialisation, before main, rather than at the first log line.
const Clock::time_point g_pinStart = ProcessStart();

bool g_echo = true;
bool g_verbose = true;

// Never destroyed: a line logged while other statics are torn down must still find it. Each line
// is flushed as written, so nothing is lost at exit.
LogFile& File() {
  static LogFile* file = new LogFile;
  return *file;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Info: break;
  }
  return "";
}

// One write per line where it fits, so lines from a child process and ours interleave whole.
// A stack buffer keeps logging free of allocation.
void WriteLine(LogLevel level, std::string_view text, bool toStderr, LogFile* file) {
  const double seconds = std::chrono::duration<double>(Clock::now() - ProcessStart()).count();
  char buffer[1024];
  const int header = std::snprintf(buffer, sizeof buffer, "[%9.3f] %s", seconds, Prefix(level));
  if (header < 0) return;
  const std::size_t headerSize = static_cast<std::size_t>(header);
  if (headerSize + text.size() + 1 <= sizeof buffer) {
    std::memcpy(buffer + headerSize, text.data(), text.size());
    buffer[headerSize + text.size()] = '\n';
    const std::size_t size = headerSize + text.size() + 1;
    if (toStderr) std::fwrite(buffer, 1, size, stderr);
    if (file) file->Write(buffer, size);
  } else {
    if (toStderr) {
      std::fwrite(buffer, 1, headerSize, stderr);
      std::fwrite(text.data(), 1, text.size(), stderr);
      std::fputc('\n', stderr);
    }
    if (file) {
      // Written as one line too, so that the file is never moved aside in the middle of it.
      const std::string whole = std::string(buffer, headerSize) + std::string(text) + "\n";
      file->Write(whole.data(), whole.size());
    }
  }
}

}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::SetEcho(bool on) { g_echo = on; }
bool Debug::IsEchoOn() { return g_echo; }
void Debug::SetVerbose(bool on) { g_verbose = on; }
bool Debug::IsVerbose() { return g_verbose; }

bool Debug::OpenLogFile(const std::string& path, std::size_t maxBytes, std::string* error) {
  return File().Open(path, maxBytes, error);
}

void Debug::CloseLogFile() { File().Close(); }

std::string Debug::LogFilePath() { return File().isOpen() ? File().path() : std::string(); }

void Debug::Write(LogLevel level, std::string_view text) {
  const bool toStderr = g_echo && (g_verbose || level != LogLevel::Info) && !LogCapture::AnyQuiet();
  LogFile* file = File().isOpen() ? &File() : nullptr;
  if (toStderr || file) WriteLine(level, text, toStderr, file);
  LogCapture::Deliver(level, text);
}
