#include "platform/window/sdl_window.h"

#include <SDL_image.h>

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

void SdlWindow::SetMinimumSize(int width, int height) { SDL_SetWindowMinimumSize(m_window, width, height); }

bool SdlWindow::SetIconSvg(std::string_view svg, int pixels, std::string* error) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, pixels, pixels) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!icon) {
    if (error) *error = std::string("the window icon does not draw: ") + IMG_GetError();
    return false;
  }
  SDL_SetWindowIcon(m_window, icon);  // SDL keeps its own copy
  SDL_FreeSurface(icon);
  return true;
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
