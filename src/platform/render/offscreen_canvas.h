#pragma once
// A drawing target in memory: an RGBA surface with SDL's software renderer on it. Needs no window
// and no video subsystem, so headless runs, tests and screenshots draw exactly what a window would.

#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

// One pixel as stored: 8 bits per channel, straight (not premultiplied) alpha.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

class OffscreenCanvas {
 public:
  // A canvas of at least 1×1 pixels. If SDL cannot create it, `renderer()` is null, drawing does
  // nothing and `SavePng` reports why.
  OffscreenCanvas(int widthPixels, int heightPixels);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  SDL_Renderer* renderer() const { return m_renderer; }
  SDL_Surface* surface() const { return m_surface; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  bool isValid() const { return m_renderer != nullptr; }
  // Bumped each time the renderer is re-created (by `Resize`); textures made with an older
  // renderer are gone and must be made again.
  int rendererGeneration() const { return m_generation; }

  // Re-creates surface and renderer at the new size (contents are lost); same size does nothing.
  // Not for the middle of a frame: it allocates.
  void Resize(int widthPixels, int heightPixels);

  // Writes the current contents as a PNG, creating missing parent folders. On failure returns
  // false and puts a message naming the path in `error` (if given).
  bool SavePng(const std::string& path, std::string* error) const;
  // The pixel at column x, row y (row 0 is the top); out of range or no canvas reads all zero.
  Rgba8 ReadPixel(int x, int y) const;
  // Finishes the renderer's queued drawing so the surface holds it; reading and saving call it.
  void Flush() const;

 private:
  void Create();
  void Release();

  int m_width;
  int m_height;
  int m_generation = 0;
  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_renderer = nullptr;
};
