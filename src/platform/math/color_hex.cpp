/*
 * Converts colours between hex text and float channels, one byte (two digits) per channel. Parsing
 * works on a local copy and assigns it only once every digit has proved valid.
 */
#include "platform/math/color_hex.h"

#include <cmath>
#include <cstdio>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int ParseHexColor(std::string_view text, Color& out) {
  // Both sizes leave an even number of digits after '#', so text[i + 1] below stays in range.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return 0;
  float channels[4] = {out.r, out.g, out.b, out.a};
  int count = 0;
  for (size_t i = 1; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return 0;
    // "#ff8000" gives 1, 128/255 and 0, and returns 3.
    channels[count++] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return count;
}

std::string HexColor(const Color& color, bool withAlpha) {
  // Nine characters at most, plus the terminating zero.
  char buffer[10];
  const auto byte = [](float channel) {
    const float clamped = channel < 0 ? 0 : channel > 1 ? 1 : channel;
    // Rounds to nearest, so a parsed byte is written back unchanged; 0.5 becomes 127.5, then 128,
    // "80".
    return static_cast<int>(std::lround(clamped * 255));
  };
  if (withAlpha) {
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
  } else {
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
  }
  return buffer;
}
