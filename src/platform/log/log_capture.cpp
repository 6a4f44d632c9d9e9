/*
 * Keeps one process-wide list of live captures: construction registers a capture, destruction
 * takes it out, and Deliver copies a line into each registered one's own list. Contains searches
 * all lines held, while ConsumeContaining moves a cursor forward, so successive checks must match
 * in the order written.
 */
#include "platform/log/log_capture.h"

#include <algorithm>

namespace {

// Live captures in creation order. Not thread-safe: game code runs on one thread.
std::vector<LogCapture*>& LiveCaptures() {
  // Built on first use, so a capture made during static initialisation finds it ready.
  static std::vector<LogCapture*> captures;
  return captures;
}

}  // namespace

LogCapture::LogCapture() : LogCapture(false) {}

LogCapture::LogCapture(bool quiet) : m_quiet(quiet) { LiveCaptures().push_back(this); }

LogCapture::~LogCapture() {
  // Captures usually end in reverse order, but any order is allowed.
  std::vector<LogCapture*>& captures = LiveCaptures();
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const LogLine& line : m_lines) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::Clear() {
  m_lines.clear();
  // A cursor left at its old index would skip lines delivered after the clear.
  m_cursor = 0;
}

bool LogCapture::ConsumeContaining(std::string_view fragment) {
  for (std::size_t i = m_cursor; i < m_lines.size(); ++i) {
    if (m_lines[i].text.find(fragment) != std::string::npos) {
      // With lines "a", "b", "a", consuming "a" moves the cursor to 1, again to 3, and a third try
      // fails.
      m_cursor = i + 1;
      return true;
    }
  }
  return false;
}

void LogCapture::Deliver(LogLevel level, std::string_view text) {
  for (LogCapture* capture : LiveCaptures()) capture->m_lines.push_back({level, std::string(text)});
}

bool LogCapture::AnyQuiet() {
  for (const LogCapture* capture : LiveCaptures()) {
    if (capture->m_quiet) return true;
  }
  return false;
}
