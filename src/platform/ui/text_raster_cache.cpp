/*
 * Keeps one texture per Text and remakes it when its string or request changes. Get compares both
 * with the stored entry and on a difference runs Rasterise, which breaks the text into lines,
 * renders each in white, copies them into one block and uploads that. SetRenderer has to come
 * first: without a renderer, Get stores an empty picture, which lasts until a changed renderer
 * clears the entries or the text or request changes.
 */
#include "platform/ui/text_raster_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/log/debug_log.h"
#include "platform/object/handle.h"
#include "platform/render/draw_list.h"
#include "platform/ui/font.h"
#include "platform/ui/text.h"

namespace {

// The generation fills the high 32 bits and the index the low ones: index 5, generation 2 gives
// 0x200000005. A handle that reuses an index with a new generation therefore gets its own entry,
// and IdOf can rebuild the handle from the key.
uint64_t KeyOf(HandleId id) { return (static_cast<uint64_t>(id.generation) << 32) | id.index; }
HandleId IdOf(uint64_t key) { return {static_cast<uint32_t>(key & 0xffffffffu), static_cast<uint32_t>(key >> 32)}; }

}  // namespace

// Not destroyed here: the renderer may be gone already and took its textures with it.
TextRasterCache::~TextRasterCache() = default;

void TextRasterCache::SetRenderer(SDL_Renderer* renderer, int generation) {
  if (renderer == m_renderer && generation == m_generation) return;
  m_entries.clear();
  m_renderer = renderer;
  m_generation = generation;
}

const TextRaster& TextRasterCache::Get(Text& text, const TextRasterRequest& request) {
  // A text seen for the first time gets a blank entry with made false, so it falls through to
  // Rasterise. The returned reference survives the insertion of other entries, but not DropDead or
  // SetRenderer erasing this one.
  Entry& entry = m_entries[KeyOf(text.Handle())];
  if (entry.made && entry.request == request && entry.text == text.text) return entry.raster;
  NoteTextureRetired(entry.raster.texture);
  if (entry.raster.texture) SDL_DestroyTexture(entry.raster.texture);
  entry.raster = {};
  entry.text = text.text;
  entry.request = request;
  entry.made = true;  // a failed or empty picture is not tried again until something changes
  Rasterise(entry.text, request, entry.raster);
  ++text.m_rasterizations;
  return entry.raster;
}

void TextRasterCache::DropDead() {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (HandleTable::Resolve(IdOf(it->first))) {
      ++it;
      continue;
    }
    NoteTextureRetired(it->second.raster.texture);
    if (it->second.raster.texture && m_renderer) SDL_DestroyTexture(it->second.raster.texture);
    it = m_entries.erase(it);
  }
}

void TextRasterCache::Rasterise(const std::string& text, const TextRasterRequest& request, TextRaster& out) {
  TTF_Font* font = request.font ? request.font->AtSize(request.pixelSize) : nullptr;
  if (!m_renderer || !font || text.empty()) return;
  BreakTextLines(font, text, request.wrapWidth, m_lines, m_scratch);

  const int fontHeight = TTF_FontHeight(font);
  // Negative spacing counts as 0, which puts every line at the top.
  const float lineStep = static_cast<float>(TTF_FontLineSkip(font)) * std::max(0.0f, request.lineSpacing);
  size_t count = m_lines.size();
  if (request.maxHeight > 0) {
    // A line counts only if its full font height fits. With a step of 20, a font height of 18 and
    // a limit of 60, the lines end at 18, 38 and 58, and a fourth would end at 78, so three are
    // kept.
    size_t fit = 0;
    while (fit < count && std::lround(fit * lineStep) + fontHeight <= request.maxHeight) ++fit;
    count = fit;
  }
  if (count == 0) return;

  // One surface per line, then the block; all of it happens only when the text changes.
  std::vector<SDL_Surface*> surfaces(count, nullptr);
  // Starts at 1 so that a block of nothing but empty lines still has a valid size.
  int width = 1;
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < count; ++i) {
    const TextLine& line = m_lines[i];
    // An empty line keeps a null surface but still takes its step in the block, since positions
    // follow from the index.
    if (line.end <= line.begin) continue;
    m_scratch.assign(text, line.begin, line.end - line.begin);
    surfaces[i] = TTF_RenderUTF8_Blended(font, m_scratch.c_str(), white);
    if (surfaces[i]) width = std::max(width, surfaces[i]->w);
  }
  const int height = static_cast<int>(std::lround((count - 1) * lineStep)) + fontHeight;
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (block) {
    // Transparent white, not black, so filtering at glyph edges does not mix in a dark fringe.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    for (size_t i = 0; i < count; ++i) {
      SDL_Surface* s = surfaces[i];
      if (!s) continue;
      const int x = request.horizontal == 0 ? 0 : request.horizontal == 1 ? (width - s->w) / 2 : width - s->w;
      SDL_Rect at{x, static_cast<int>(std::lround(i * lineStep)), s->w, s->h};
      // Copies the glyphs' alpha unchanged into the block instead of blending it there; blending
      // happens when the texture is drawn.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(s, nullptr, block, &at);
    }
    out.texture = SDL_CreateTextureFromSurface(m_renderer, block);
    if (out.texture) {
      SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
      out.width = block->w;
      out.height = block->h;
    } else {
      // Logged once per change rather than per frame, because Get has already marked the entry as
      // made.
      Debug::LogError(std::string("cannot make the picture of a text: ") + SDL_GetError());
    }
    SDL_FreeSurface(block);
  }
  for (SDL_Surface* s : surfaces)
    if (s) SDL_FreeSurface(s);
}
