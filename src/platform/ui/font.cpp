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
  if (!font) Debug::LogError("cannot open font " + path + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
  m_sizes.emplace_back(pixelSize, font);  // a failure is remembered too: logged once
  return font;
}
