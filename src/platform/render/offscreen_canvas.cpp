/*
 * Pairs an SDL surface in memory with a software renderer that draws into it, and reads the result
 * back as single pixels or a PNG. Surface and renderer are either both set or both null, so
 * checking the renderer alone is enough. Reading and saving flush first, because SDL may hold draw
 * calls in a queue.
 */
#include "platform/render/offscreen_canvas.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log/debug_log.h"
#include "platform/render/png_file.h"

OffscreenCanvas::OffscreenCanvas(int widthPixels, int heightPixels)
    : m_width(std::max(1, widthPixels)), m_height(std::max(1, heightPixels)) {
  Create();
}

OffscreenCanvas::~OffscreenCanvas() { Release(); }

void OffscreenCanvas::Create() {
  // RGBA32 is R, G, B, A in memory order on every endianness, which is what PNG stores.
  m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!m_surface) {
    Debug::LogError(std::string("OffscreenCanvas: cannot create a surface: ") + SDL_GetError());
    return;
  }
  m_renderer = SDL_CreateSoftwareRenderer(m_surface);
  if (!m_renderer) {
    Debug::LogError(std::string("OffscreenCanvas: cannot create a software renderer: ") + SDL_GetError());
    // The surface goes too, which keeps the pair both set or both null.
    SDL_FreeSurface(m_surface);
    m_surface = nullptr;
    return;
  }
  // Counted only on success: the first working canvas is generation 1, and a failed resize leaves
  // the number unchanged.
  ++m_generation;
}

void OffscreenCanvas::Release() {
  // The renderer draws into the surface, so it goes first.
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
  m_renderer = nullptr;
  m_surface = nullptr;
}

void OffscreenCanvas::Resize(int widthPixels, int heightPixels) {
  widthPixels = std::max(1, widthPixels);
  heightPixels = std::max(1, heightPixels);
  // With isValid() in the test, asking for the same size again retries a canvas whose creation
  // failed.
  if (widthPixels == m_width && heightPixels == m_height && isValid()) return;
  Release();
  m_width = widthPixels;
  m_height = heightPixels;
  Create();
}

void OffscreenCanvas::Flush() const {
  if (m_renderer) SDL_RenderFlush(m_renderer);
}

bool OffscreenCanvas::SavePng(const std::string& path, std::string* error) const {
  if (!isValid()) {
    if (error) *error = "cannot write " + path + ": the offscreen canvas could not be created";
    return false;
  }
  Flush();
  return SaveSurfacePng(m_surface, path, error);
}

Rgba8 OffscreenCanvas::ReadPixel(int x, int y) const {
  if (!isValid() || x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
  Flush();
  const bool mustLock = SDL_MUSTLOCK(m_surface);
  if (mustLock && SDL_LockSurface(m_surface) != 0) return {};
  // Rows lie pitch bytes apart, not necessarily width * 4: with a pitch of 16, pixel (2, 1) starts
  // at byte 16 + 8 = 24.
  const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
  uint32_t value;
  SDL_memcpy(&value, row + x * 4, sizeof value);
  if (mustLock) SDL_UnlockSurface(m_surface);
  Rgba8 out;
  SDL_GetRGBA(value, m_surface->format, &out.r, &out.g, &out.b, &out.a);
  return out;
}
