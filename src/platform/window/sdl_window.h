#pragma once
// The game's window: resizable down to a minimum size, high-density aware, with a vsynced renderer
// (SDL's software renderer when no accelerated one is available, or when the accelerated one is an
// OpenGL that draws on the CPU itself), an icon and a fullscreen toggle.

#include <SDL.h>

#include <string>
#include <string_view>

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window at `width` x `height` points; false with a reason when SDL can't.
  bool Open(const std::string& title, int width, int height, std::string* error);
  void ToggleFullscreen();
  // The player cannot make the window smaller than this (in points, as the window's size).
  void SetMinimumSize(int width, int height);
  // The icon the desktop shows for the window (title bar, task switcher): an SVG document drawn at
  // `pixels` x `pixels`. False with a reason when it does not draw.
  bool SetIconSvg(std::string_view svg, int pixels, std::string* error);
  void Present() { SDL_RenderPresent(m_renderer); }
  // SDL's software renderer draws into the window's own pixels, which stay as drawn from one
  // present to the next: only what changed needs drawing again. A GPU's back buffer does not keep them.
  bool keepsPixels() const;
  // Seconds between two refreshes of the window's display (1/60 when it does not say).
  double refreshSeconds() const;

  SDL_Window* window() const { return m_window; }
  SDL_Renderer* renderer() const { return m_renderer; }
  // In pixels (larger than the window's points on high-density screens).
  int drawableWidth() const;
  int drawableHeight() const;
  int windowWidth() const;
  int windowHeight() const;

 private:
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  bool m_fullscreen = false;
};
