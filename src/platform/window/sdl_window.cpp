#include "platform/window/sdl_window.h"

SdlWindow::~SdlWindow() {
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_window) SDL_DestroyWindow(m_window);
}

bool SdlWindow::Open(const std::string& title, int width, int height, std::string* error) {
  m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  if (!m_renderer) {
    if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  return true;
}

void SdlWindow::ToggleFullscreen() {
  m_fullscreen = !m_fullscreen;
  SDL_SetWindowFullscreen(m_window, m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int SdlWindow::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return w;
}

int SdlWindow::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return h;
}

int SdlWindow::windowWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(m_window, &w, &h);
  return w;
}

int SdlWindow::windowHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(m_window, &w, &h);
  return h;
}
