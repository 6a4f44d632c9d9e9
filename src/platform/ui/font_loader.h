#pragma once
// The font decoder of the asset store: reads a .ttf or .otf file through SDL's RWops and checks
// that SDL2_ttf can open it. Also where the shipped default font lives.

#include <memory>
#include <string>

struct Font;
class AssetStore;

// The font text uses when it names none (Comic Neue, shipped with its licence in assets/fonts).
inline constexpr const char* kDefaultFontPath = "fonts/ComicNeue-Regular.otf";

// Makes `store` load AssetKind::Font through LoadFontFile.
void InstallFontLoader(AssetStore& store);

// fullPath: where to read; path: the assets-relative name kept in the asset. Null with the reason
// (naming the file) in `error` when it cannot be read or is not a font.
std::shared_ptr<Font> LoadFontFile(const std::string& fullPath, const std::string& path, std::string* error);

// Starts SDL2_ttf once per process (it is never stopped: fonts may close late). False when it
// cannot start; the reason is logged once.
bool EnsureTtfStarted();
