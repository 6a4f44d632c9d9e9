#pragma once
// What the X server holds for an SDL window: its icon and class. Kept apart because Xlib's names
// (Time, None, Status...) clash with the game's.

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

struct X11WindowProperties {
  int iconWidth = 0, iconHeight = 0;
  std::vector<uint32_t> iconArgb;  // row by row
  std::string windowClass;
};

// False with a reason when the window is not on X11 or the server does not answer.
bool ReadX11WindowProperties(SDL_Window* window, X11WindowProperties& out, std::string& error);
