#pragma once
// Collects the debug log while it lives, for tests and for the input-script runner's `expect-log`.
// Captures may nest; every live capture receives every line. A quiet capture also silences stderr.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;  // exactly as given, without time stamp or level prefix
};

class LogCapture {
 public:
  LogCapture();
  // quiet: while this capture lives, lines are not echoed to stderr (tests keep their output readable).
  explicit LogCapture(bool quiet);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return m_lines; }
  bool Contains(std::string_view fragment) const;
  // Drops every line and rewinds the cursor.
  void Clear();
  // "A line containing fragment was written since the last successful check": searches the lines after
  // the cursor; on a match moves the cursor just past that line and returns true. A miss leaves the cursor.
  bool ConsumeContaining(std::string_view fragment);

 private:
  friend class Debug;
  // Called by Debug for every line: hands it to each live capture.
  static void Deliver(LogLevel level, std::string_view text);
  static bool AnyQuiet();

  bool m_quiet = false;
  std::vector<LogLine> m_lines;
  std::size_t m_cursor = 0;  // index of the first line a ConsumeContaining may still match
};
