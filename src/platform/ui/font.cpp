#include "platform/ui/font.h"

#include <SDL_ttf.h>

#include <string>

#include "platform/log/debug_log.h"
#include "platform/ui/font_loader.h"

Font::~Font() {
  for (auto& size : m_sizes)
    if (size.second) TTF_CloseFont(size.second);
}

TTF_Font* Font::AtSize(int pixelSize) const {
  if (pixelSize <= 0 || bytes.empty()) return nullptr;
  for (const auto& size : m_sizes)
    if (size.first == pixelSize) return size.second;
  TTF_Font* font = nullptr;
  if (EnsureTtfStarted()) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  }
  if (font) {
    // Letters sit where the font's own metrics put them: kerning pairs applied (on by default in
    // SDL2_ttf 2.20, said here so no build depends on it) and light hinting with sub-pixel
    // positions, since full hinting rounds every advance to a whole pixel and spaces small text
    // unevenly ("informat ion").
    TTF_SetFontKerning(font, 1);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
  }
  if (!font) Debug::LogError("cannot open font " + path + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
  m_sizes.emplace_back(pixelSize, font);  // a failure is remembered too: logged once
  return font;
}
