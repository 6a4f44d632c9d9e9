#include "platform/render/sprite_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_store.h"
#include "platform/render/sprite_texture_cache.h"
#include "platform/render/svg_header.h"
#include "platform/scene/json_source.h"

namespace {

using Json = nlohmann::json;

bool EndsWithNoCase(const std::string& s, const char* suffix) {
  const size_t n = std::char_traits<char>::length(suffix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// "0.5", "[1, 2]", "\"text\"": what a value looked like, for error messages.
std::string Shown(const Json& value) { return JsonSource::Describe(value); }

// A number a float holds: 1e39 is a finite double but an infinite float.
bool IsFiniteNumber(const Json& value) {
  return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// An array of `count` finite numbers.
bool ReadNumbers(const Json& value, size_t count, float* out) {
  if (!value.is_array() || value.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!IsFiniteNumber(value[i])) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

// The size a PNG declares in its header (big-endian width and height after the IHDR tag).
bool PngHeaderSize(const std::string& bytes, int& w, int& h) {
  if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return false;
  auto word = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  const uint32_t width = word(16), height = word(20);
  if (width > 0x7fffffff || height > 0x7fffffff) return false;
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}

// Whether an SVG that ReadSvgHeaderSize cannot measure may be decoded at its own size. False with
// `w` × `h` its declared size when that is beyond a texture's budget, or with `w` 0 and the reason
// in SDL_image's error when the header gives no size at all (the drawing's extent would set it,
// which may be anything) or one no picture has.
bool DeclaredSizeFitsTheBudget(const std::string& bytes, int& w, int& h) {
  w = h = 0;
  double width = 0, height = 0;
  if (!ReadSvgDeclaredSize(bytes, width, height)) {
    IMG_SetError("its root element gives no size: width and height, or a viewBox");
    return false;
  }
  if (width > 1e7 || height > 1e7) {
    IMG_SetError("its root element declares %g x %g pixels", width, height);
    return false;
  }
  w = static_cast<int>(std::ceil(width));
  h = static_cast<int>(std::ceil(height));
  int fitW = w, fitH = h;
  return !SpriteTextureCache::FitToBudget(fitW, fitH);
}

template <class T>
std::shared_ptr<T> Read(const std::string& fullPath, std::string* error, ImageSource& image, PictureCheck check) {
  std::string bytes;
  if (!AssetFile::Read(fullPath, bytes)) {
    Fail(error, "cannot read " + fullPath);
    return nullptr;
  }
  if (!ReadImageSource(std::move(bytes), fullPath, image, error, check)) return nullptr;
  return std::make_shared<T>();
}

}  // namespace

bool ReadImageSource(std::string bytes, const std::string& fileForErrors, ImageSource& out, std::string* error,
                     PictureCheck check) {
  const bool svg = EndsWithNoCase(fileForErrors, ".svg");
  if (bytes.empty()) return Fail(error, fileForErrors + ": the file is empty");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return Fail(error, fileForErrors + ": " + SDL_GetError());
  // The signature check comes first: SDL_image's SVG parser leaks a little on text that is no SVG.
  const bool looksRight = svg ? IMG_isSVG(rw) != 0 : IMG_isPNG(rw) != 0;
  int w = 0, h = 0;
  bool measured = false;
  if (!looksRight) {
    IMG_SetError("the file does not start like one");
  } else if (svg && check == PictureCheck::Header && ReadSvgHeaderSize(bytes, w, h)) {
    measured = true;  // a body that does not rasterise is reported at its first draw instead
  } else if (svg && ReadSvgHeaderSize(bytes, w, h)) {
    // The body is tried at a size within the texture budget: at its declared size a 30000 x 30000
    // picture would take gigabytes only to be checked.
    int tryW = w, tryH = h;
    SpriteTextureCache::FitToBudget(tryW, tryH, 1024);
    if (SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, tryW, tryH)) {
      SDL_FreeSurface(surface);
      measured = true;
    }
  } else if (svg && !DeclaredSizeFitsTheBudget(bytes, w, h)) {
    // The header says the size in another form (a viewBox, centimetres): at that size a huge
    // picture would take gigabytes to decode, so it is measured as declared and, for the check,
    // tried within the budget, as a plain header is.
    if (w > 0 && check == PictureCheck::Header) {
      measured = true;
    } else if (w > 0) {
      int tryW = w, tryH = h;
      SpriteTextureCache::FitToBudget(tryW, tryH, 1024);
      if (SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, tryW, tryH)) {
        SDL_FreeSurface(surface);
        measured = true;
      }
    }
  } else if (!svg && PngHeaderSize(bytes, w, h) &&
             (w > SpriteTextureCache::kLargestSide || h > SpriteTextureCache::kLargestSide)) {
    IMG_SetError("%s", ("it is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
                        std::to_string(SpriteTextureCache::kLargestSide) + " a side")
                           .c_str());
  } else if (SDL_Surface* surface = svg ? IMG_LoadSVG_RW(rw) : IMG_LoadPNG_RW(rw)) {
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    measured = true;
  }
  SDL_RWclose(rw);
  if (!measured) {
    return Fail(error, fileForErrors + ": not a readable " + (svg ? "SVG" : "PNG") + " picture (" + IMG_GetError() +
                           ")");
  }
  if (w <= 0 || h <= 0) return Fail(error, fileForErrors + ": the picture has no size");
  out.format = svg ? ImageFormat::Svg : ImageFormat::Png;
  out.bytes = std::move(bytes);
  out.widthPixels = w;
  out.heightPixels = h;
  out.serial = NextImageSerial();
  return true;
}

bool ApplySpriteMeta(std::string_view text, const std::string& metaFile, Sprite& sprite, std::string* error) {
  Json root;
  std::vector<std::string> parseErrors;
  if (!JsonSource::Parse(text, metaFile, root, parseErrors)) {
    // "FILE: line L, column C: expected ..." from the parser, said as this loader says it.
    return Fail(error, metaFile + ": not valid JSON: " + parseErrors.front().substr(metaFile.size() + 2));
  }
  if (!root.is_object()) return Fail(error, metaFile + ": expected an object { ... }, found " + Shown(root));

  std::string problems;
  auto problem = [&](const std::string& field, const std::string& expected, const Json& found) {
    if (!problems.empty()) problems += "; ";
    problems += metaFile + ": " + field + ": expected " + expected + ", found " + Shown(found);
  };
  Sprite result = sprite;
  for (auto it = root.begin(); it != root.end(); ++it) {
    const std::string& key = it.key();
    const Json& value = it.value();
    if (key == "pixelsPerUnit") {
      if (!IsFiniteNumber(value) || value.get<double>() <= 0)
        problem(key, "a number above 0", value);
      else
        result.pixelsPerUnit = value.get<float>();
    } else if (key == "pivot") {
      float p[2];
      if (!ReadNumbers(value, 2, p))
        problem(key, "[x, y] (0 to 1 across the picture)", value);
      else
        result.pivot = {p[0], p[1]};
    } else if (key == "border") {
      float b[4];
      if (!ReadNumbers(value, 4, b) || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0) {
        problem(key, "[left, bottom, right, top] in source pixels, none below 0", value);
      } else if (b[0] + b[2] > sprite.image.widthPixels || b[1] + b[3] > sprite.image.heightPixels) {
        problem(key,
                "borders that fit the picture (" + std::to_string(sprite.image.widthPixels) + " x " +
                    std::to_string(sprite.image.heightPixels) + " pixels)",
                value);
      } else {
        result.border = {b[0], b[1], b[2], b[3]};
      }
    } else {
      problem(key, "one of pixelsPerUnit, pivot, border (unknown field)", value);
    }
  }
  if (!problems.empty()) return Fail(error, problems);
  sprite = std::move(result);
  return true;
}

std::shared_ptr<Sprite> LoadSpriteFile(const std::string& fullPath, const std::string& path, std::string* error,
                                       PictureCheck check) {
  ImageSource image;
  std::shared_ptr<Sprite> sprite = Read<Sprite>(fullPath, error, image, check);
  if (!sprite) return nullptr;
  sprite->path = path;
  sprite->image = std::move(image);
  const std::string metaFile = fullPath + ".meta.json";
  if (AssetFile::Exists(metaFile)) {
    std::string text;
    if (!AssetFile::Read(metaFile, text)) {
      Fail(error, "cannot read " + metaFile);
      return nullptr;
    }
    if (!ApplySpriteMeta(text, metaFile, *sprite, error)) return nullptr;
  }
  return sprite;
}

std::shared_ptr<Texture> LoadTextureFile(const std::string& fullPath, const std::string& path, std::string* error,
                                         PictureCheck check) {
  ImageSource image;
  std::shared_ptr<Texture> texture = Read<Texture>(fullPath, error, image, check);
  if (!texture) return nullptr;
  texture->path = path;
  texture->image = std::move(image);
  return texture;
}

void InstallSpriteLoader(AssetStore& store, PictureCheck check) {
  store.SetLoader(AssetKind::Sprite, [check](const std::string& fullPath, const std::string& path, std::string* error) {
    return std::shared_ptr<AssetBase>(LoadSpriteFile(fullPath, path, error, check));
  });
  store.SetLoader(AssetKind::Texture, [check](const std::string& fullPath, const std::string& path, std::string* error) {
    return std::shared_ptr<AssetBase>(LoadTextureFile(fullPath, path, error, check));
  });
}
