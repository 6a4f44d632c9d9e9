#pragma once
// The game's window: resizable, high-density aware, with a vsynced renderer (software when no
// accelerated one is available) and a fullscreen toggle.

#include <SDL.h>

#include <string>

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window at `width` x `height` points; false with a reason when SDL can't.
  bool Open(const std::string& title, int width, int height, std::string* error);
  void ToggleFullscreen();
  void Present() { SDL_RenderPresent(m_renderer); }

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
