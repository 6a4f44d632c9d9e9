#include "platform/window/sdl_window.h"

#include <SDL_image.h>

#include <cstring>

namespace {

// Mesa's rasterisers draw OpenGL on the CPU, in threads of their own, and give back no pixels
// between presents: on them every frame costs a whole frame's drawing several times over. SDL's
// own software renderer keeps its pixels, so a frame where little changed costs little.
bool IsCpuOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!name) return false;
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, cpu)) return true;
  return false;
}

}  // namespace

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
  // A renderer asked for by name (SDL_RENDER_DRIVER) is kept whatever it is.
  if (m_renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && IsCpuOpenGl(m_renderer)) {
    SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
  }
  if (!m_renderer) {
    // The software renderer draws into the window's surface. Without this SDL may show that surface
    // through an OpenGL texture, a whole frame's upload and draw on every present, on the CPU when
    // OpenGL is: the X server's shared memory is far cheaper. The environment's choice wins.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  }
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

bool SdlWindow::keepsPixels() const {
  SDL_RendererInfo info{};
  return m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

double SdlWindow::refreshSeconds() const {
  SDL_DisplayMode mode{};
  if (m_window && SDL_GetWindowDisplayMode(m_window, &mode) == 0 && mode.refresh_rate > 0) return 1.0 / mode.refresh_rate;
  return 1.0 / 60;
}
