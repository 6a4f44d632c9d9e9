#pragma once
// A font asset (TTF or OTF) for UI text: the file's bytes, opened with SDL2_ttf once per pixel
// size on first use and kept open while the asset lives. Loaded by font_loader.h.

#include <string>
#include <utility>
#include <vector>

#include "platform/assets/asset_ref.h"

typedef struct _TTF_Font TTF_Font;

struct Font : AssetBase {
  Font() = default;
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The font at `pixelSize` (SDL2_ttf's points at 72 dpi: one point is one pixel), opened on first
  // use; null when the bytes are not a font SDL2_ttf can open (logged once per size).
  TTF_Font* AtSize(int pixelSize) const;
  bool isValid() const { return !bytes.empty(); }

  std::string bytes;  // the whole file: SDL2_ttf reads glyphs from it while a size is open

 private:
  mutable std::vector<std::pair<int, TTF_Font*>> m_sizes;  // few sizes per font: a list suffices
};
