#pragma once
// Decoding sprite and texture files (SVG or PNG, read through SDL's RWops) for the asset store,
// with an optional sidecar "<file>.meta.json" next to the art:
//   { "pixelsPerUnit": 100, "pivot": [0.5, 0], "border": [left, bottom, right, top] }
// (comments allowed; border in source pixels). Errors name the file and what was expected.

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/sprite.h"

class AssetStore;

// How much of a picture loading looks at. Header: an SVG whose root element states its size in
// pixels is measured from that alone, and a body that does not rasterise is found at its first
// draw (logged, drawn as nothing); other SVGs and every PNG are decoded. Decode: every picture is
// decoded once at load, so a broken one is refused there, as the content check wants.
enum class PictureCheck { Header, Decode };

// Makes the store decode AssetKind::Sprite and AssetKind::Texture with the functions below.
void InstallSpriteLoader(AssetStore& store, PictureCheck check = PictureCheck::Header);

// fullPath: where to read; path: the assets-relative name kept in the asset. Null with the reason
// in `error` when the file cannot be read or decoded or its sidecar is invalid.
std::shared_ptr<Sprite> LoadSpriteFile(const std::string& fullPath, const std::string& path, std::string* error,
                                       PictureCheck check = PictureCheck::Header);
std::shared_ptr<Texture> LoadTextureFile(const std::string& fullPath, const std::string& path, std::string* error,
                                         PictureCheck check = PictureCheck::Header);

// The picture in `bytes` (format from the file name's extension), measured as `check` says. False
// with the reason in `error` (naming `fileForErrors`).
bool ReadImageSource(std::string bytes, const std::string& fileForErrors, ImageSource& out, std::string* error,
                     PictureCheck check = PictureCheck::Header);

// Applies a sidecar's text to `sprite`. False with every problem in `error` ("FILE: field: ...").
bool ApplySpriteMeta(std::string_view text, const std::string& metaFile, Sprite& sprite, std::string* error);
