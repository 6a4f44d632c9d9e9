#pragma once
// The game's icon (packaging/playhouse.svg), built into the executable so the window has its icon
// wherever the game runs from, whatever is installed beside it.

#include <string_view>

std::string_view WindowIconSvg();

// Drawn at this size for the window: desktops scale it down for title bars and up to here for
// task switchers on dense screens.
constexpr int kWindowIconPixels = 128;
