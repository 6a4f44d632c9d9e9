#pragma once
// The text form of the preferences file: a header line "playhouse-prefs 1", then one
// "key = value" line per entry, keys escaped and sorted so the file is stable and pure ASCII.

#include <functional>
#include <map>
#include <string>
#include <string_view>

using PrefsMap = std::map<std::string, int, std::less<>>;

class PrefsFileFormat {
 public:
  static constexpr std::string_view kHeader = "playhouse-prefs 1";

  // Bytes outside printable ASCII, space, '%' and '=' become %XX (upper-case hex), so a key never
  // contains the separator or a line break. The empty key stays empty.
  static std::string EscapeKey(std::string_view key);
  // False on a malformed escape or a byte that should have been escaped.
  static bool UnescapeKey(std::string_view text, std::string& out);

  static std::string Write(const PrefsMap& values);

  struct ParseError {
    int line = 0;  // 1-based; 0 when there is no error
    std::string what;
  };
  // Fills `out` (cleared first) and returns true, or returns false with the first problem in `error`.
  // Lines end in '\n' (a trailing '\r' is tolerated); a last line without one counts as truncated.
  static bool Parse(std::string_view text, PrefsMap& out, ParseError& error);
};
