#pragma once
// The pictures of UI texts, one SDL texture per Text component, made for one renderer: remade when
// what the picture depends on changes, kept otherwise. Owned by the UI render pass, which drops the
// pictures of destroyed texts each frame while their renderer is alive. A different renderer (or
// generation) forgets every picture without destroying it: SDL frees textures with their renderer.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/enum_info.h"
#include "platform/ui/text_layout.h"

struct Font;
struct SDL_Renderer;
struct SDL_Texture;
class Text;

// What a text's picture depends on. The colour is not part of it: it is laid over when drawing.
struct TextRasterRequest {
  const Font* font = nullptr;
  int pixelSize = 0;
  int wrapWidth = 0;    // pixels; 0: no wrapping
  int maxHeight = 0;    // pixels; 0: every line
  int horizontal = 0;   // 0 left, 1 centre, 2 right: where shorter lines sit in the block
  float lineSpacing = 1;
  bool operator==(const TextRasterRequest&) const = default;
};

// A text's picture: the block of its lines, white, with coverage in alpha.
struct TextRaster {
  SDL_Texture* texture = nullptr;
  int width = 0;   // texture pixels
  int height = 0;
};

class TextRasterCache {
 public:
  TextRasterCache() = default;
  ~TextRasterCache();
  TextRasterCache(const TextRasterCache&) = delete;
  TextRasterCache& operator=(const TextRasterCache&) = delete;

  void SetRenderer(SDL_Renderer* renderer, int generation);
  // The picture of `text` for `request`, made when either differs from last time. An empty text,
  // or one whose lines all fall below maxHeight, has no texture.
  const TextRaster& Get(Text& text, const TextRasterRequest& request);
  // Destroys the pictures of texts that no longer exist. Allocates nothing.
  void DropDead();
  size_t size() const { return m_entries.size(); }

 private:
  struct Entry {
    std::string text;
    TextRasterRequest request;
    TextRaster raster;
    bool made = false;
  };
  void Rasterise(const std::string& text, const TextRasterRequest& request, TextRaster& out);

  SDL_Renderer* m_renderer = nullptr;
  int m_generation = 0;
  std::unordered_map<uint64_t, Entry> m_entries;  // by the Text's handle
  std::vector<TextLine> m_lines;
  std::string m_scratch;
};
