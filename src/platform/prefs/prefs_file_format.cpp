/*
 * Converts the preference map to text and back: a header line, then one "key = value" line per
 * entry. Write escapes each key so that it can hold neither a separator nor a line break, and
 * Parse relies on that to split lines at the first space. Parsing is all or nothing: the first bad
 * line empties the map and reports its number and a quoted excerpt.
 */
#include "platform/prefs/prefs_file_format.h"

#include <charconv>
#include <system_error>
#include <utility>

namespace {

constexpr std::string_view kSeparator = " = ";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Takes an unsigned char so that bytes from 0x80 up compare as large, not negative. Escaping '%'
// itself keeps the encoding reversible.
bool NeedsEscape(unsigned char c) { return c <= 0x20 || c >= 0x7F || c == '%' || c == '='; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Strict: optional '-', digits only, within 32 bits.
bool ParseValue(std::string_view text, int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it cannot use, so "12x" parses as 12 with the pointer
  // short of the end; that check rejects it.
  return result.ec == std::errc() && result.ptr == end;
}

// Quotes a piece of a damaged line for the error message: shortened, and bytes that are not
// printable ASCII shown as \xNN so garbage cannot break the log line.
std::string Quote(std::string_view text) {
  constexpr std::size_t kMax = 40;
  std::string out = "'";
  for (const char ch : text.substr(0, kMax)) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F) {
      out += ch;
    } else {
      out += "\\x";
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0xF];
    }
  }
  out += text.size() > kMax ? "...'" : "'";
  return out;
}

}  // namespace

// Works byte by byte, so "a b" becomes "a%20b" and a multi-byte UTF-8 character becomes several
// escapes.
std::string PrefsFileFormat::EscapeKey(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  for (const char ch : key) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (NeedsEscape(c)) {
      out += '%';
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

bool PrefsFileFormat::UnescapeKey(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c != '%') {
      // A raw character that EscapeKey would have escaped marks a damaged or badly edited key.
      if (NeedsEscape(c)) return false;
      out += text[i];
      continue;
    }
    // Both digits must exist: for "%4", i is 0 and the size 2, so 0 + 2 >= 2 fails before reading
    // past the end.
    if (i + 2 >= text.size()) return false;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

std::string PrefsFileFormat::Write(const PrefsMap& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values) {
    out += EscapeKey(key);
    out += kSeparator;
    out += std::to_string(value);
    out += '\n';
  }
  return out;
}

bool PrefsFileFormat::Parse(std::string_view text, PrefsMap& out, ParseError& error) {
  out.clear();
  error = {};
  // Clears the output as well, so a caller never sees the entries read before the bad line.
  auto fail = [&](int line, std::string what) {
    error.line = line;
    error.what = std::move(what);
    out.clear();
    return false;
  };

  std::size_t pos = 0;
  int lineNumber = 0;
  std::string key;
  while (pos < text.size()) {
    ++lineNumber;
    const std::size_t newline = text.find('\n', pos);
    // Write ends every line with a newline, so a missing one means lost bytes; "a = 100" cut to "a
    // = 10" would otherwise pass as a valid value.
    if (newline == std::string_view::npos) {
      return fail(lineNumber, "line has no end (file truncated?): " + Quote(text.substr(pos)));
    }
    std::string_view line = text.substr(pos, newline - pos);
    pos = newline + 1;
    // Accepts files saved with CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (lineNumber == 1) {
      if (line != kHeader) return fail(1, "expected header '" + std::string(kHeader) + "', found " + Quote(line));
      continue;
    }
    // Escaped keys hold no spaces, so the first space starts the separator.
    const std::size_t space = line.find(' ');
    // A space at index 0 is allowed: it is how Write stores an empty key.
    if (space == std::string_view::npos || line.substr(space, kSeparator.size()) != kSeparator) {
      return fail(lineNumber, "expected 'key = value', found " + Quote(line));
    }
    if (!UnescapeKey(line.substr(0, space), key)) {
      return fail(lineNumber, "bad escape in key " + Quote(line.substr(0, space)));
    }
    const std::string_view valueText = line.substr(space + kSeparator.size());
    int value = 0;
    if (!ParseValue(valueText, value)) {
      return fail(lineNumber, "value is not a 32-bit integer: " + Quote(valueText));
    }
    // Keys are compared after decoding, so "A" and "%41" count as duplicates.
    if (!out.emplace(key, value).second) return fail(lineNumber, "duplicate key " + Quote(key));
  }
  if (lineNumber == 0) return fail(1, "file is empty, expected header '" + std::string(kHeader) + "'");
  return true;
}
