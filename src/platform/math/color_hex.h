#pragma once
// Colours as scene files, scripts and messages write them: "#rrggbb" or "#rrggbbaa", channels from
// 0 to 1 in a Color.

#include <string>
#include <string_view>

#include "platform/math/vec.h"

// Reads "#rrggbb" (alpha stays as `out` had it) or "#rrggbbaa"; the number of channels read (3 or
// 4), 0 when `text` is neither, leaving `out` unchanged.
int ParseHexColor(std::string_view text, Color& out);
// "#rrggbb", with "aa" after it when `withAlpha`; channels clamped to 0..1.
std::string HexColor(const Color& color, bool withAlpha);
