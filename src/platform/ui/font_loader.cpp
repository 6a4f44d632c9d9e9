/*
 * Reads font files into Font assets and plugs that loader into the AssetStore. LoadFontFile()
 * rejects a bad file at load time by opening it once, and EnsureTtfStarted() starts SDL2_ttf on
 * first need.
 */
#include "platform/ui/font_loader.h"

#include <SDL_ttf.h>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_store.h"
#include "platform/log/debug_log.h"
#include "platform/ui/font.h"

namespace {

std::shared_ptr<Font> Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return nullptr;
}

}  // namespace

bool EnsureTtfStarted() {
  // TTF_Init counts its calls, so a running library is not started again.
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() == 0) return true;
  // A failed start is retried on each call but logged only once.
  static bool logged = false;
  if (!logged) Debug::LogError(std::string("text cannot be drawn: SDL2_ttf did not start: ") + TTF_GetError());
  logged = true;
  return false;
}

std::shared_ptr<Font> LoadFontFile(const std::string& fullPath, const std::string& path, std::string* error) {
  auto font = std::make_shared<Font>();
  font->path = path;
  if (!AssetFile::Read(fullPath, font->bytes)) return Fail(error, "cannot read the font file " + fullPath);
  if (!EnsureTtfStarted()) return Fail(error, std::string("SDL2_ttf did not start: ") + TTF_GetError());
  // Opening it once checks that it is a font; the size is opened again on first use.
  SDL_RWops* rw = SDL_RWFromConstMem(font->bytes.data(), static_cast<int>(font->bytes.size()));
  // The 1 makes SDL2_ttf close rw itself, even when opening fails. The font reads from font->bytes
  // without copying them, so the bytes must outlive it.
  TTF_Font* probe = rw ? TTF_OpenFontRW(rw, 1, 16) : nullptr;
  if (!probe) return Fail(error, fullPath + " is not a TrueType or OpenType font (" + TTF_GetError() + ")");
  TTF_CloseFont(probe);
  return font;
}

void InstallFontLoader(AssetStore& store) {
  store.SetLoader(AssetKind::Font,
                  [](const std::string& fullPath, const std::string& path, std::string* error) -> std::shared_ptr<AssetBase> {
                    // Wrapped in a lambda to return the base type AssetBase that the store's
                    // loader uses.
                    return LoadFontFile(fullPath, path, error);
                  });
}
