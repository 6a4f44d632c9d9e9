#include "platform/render/sprite_texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/log/debug_log.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

namespace {

constexpr float kScaleSteps = 1024;  // raster scales closer than 1/1024 share a texture
// SVGs of at most this many pixels of their own are tried for one flat colour at their own size.
constexpr long long kSmallestFlatTry = 64 * 64;
// A picture the draw lacks that is larger than this (a full-screen background, tens of
// milliseconds to rasterise) gets a half-size stand-in while progressive.
constexpr long long kStandInPixels = 640LL * 480;

int32_t ScaleKey(float scale) { return static_cast<int32_t>(std::lround(scale * kScaleSteps)); }

// The image decoded (PNG, at its own size) or rasterised (SVG, at `width` × `height`) into a
// surface; null with SDL's reason in its error.
SDL_Surface* Decode(const ImageSource& image, int& width, int& height) {
  SDL_RWops* rw = SDL_RWFromConstMem(image.bytes.data(), static_cast<int>(image.bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = nullptr;
  if (image.format == ImageFormat::Svg) {
    surface = IMG_LoadSizedSVG_RW(rw, width, height);
    // SDL_image rounds its surface size up after a float scale, so 100 px at 0.3 can come back 31
    // wide with a transparent last column; keep exactly the size asked for.
    if (surface && (surface->w > width || surface->h > height)) {
      SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
      if (exact) {
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface, nullptr, exact, nullptr);
      }
      SDL_FreeSurface(surface);
      surface = exact;
    }
  } else {
    surface = IMG_LoadPNG_RW(rw);
    if (surface) {
      width = surface->w;
      height = surface->h;
    }
  }
  SDL_RWclose(rw);
  return surface;
}

// A side rasterised at a scale, within int (the budget brings it down after).
int RasterSide(int source, float scale) {
  const double side = std::round(static_cast<double>(source) * scale);
  return side >= 1e9 ? 1000000000 : std::max(1, static_cast<int>(side));
}

// Whether every pixel of `surface` is the same; its colour in `out` when so.
bool IsFlat(SDL_Surface* surface, CachedTexture& out) {
  if (!surface || surface->format->BytesPerPixel != 4 || surface->w <= 0 || surface->h <= 0) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const auto* base = static_cast<const uint8_t*>(surface->pixels);
  const uint32_t first = *reinterpret_cast<const uint32_t*>(base);
  bool flat = true;
  for (int y = 0; y < surface->h && flat; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(base + static_cast<ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if (row[x] != first) {
        flat = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (flat) {
    out.flat = true;
    SDL_GetRGBA(first, surface->format, &out.flatR, &out.flatG, &out.flatB, &out.flatA);
  }
  return flat;
}

// Whether every pixel of `surface` is fully opaque (a surface without alpha is).
bool IsOpaque(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return false;
  const Uint32 alphaMask = surface->format->Amask;
  if (alphaMask == 0) return true;
  if (surface->format->BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const auto* base = static_cast<const uint8_t*>(surface->pixels);
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(base + static_cast<ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & alphaMask) != alphaMask) {
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

}  // namespace

bool SpriteTextureCache::FitToBudget(int& width, int& height, int largestSide) {
  largestSide = largestSide > 0 ? std::min(largestSide, kLargestSide) : kLargestSide;
  const double w = width, h = height;
  double f = std::min({1.0, largestSide / w, largestSide / h, std::sqrt(static_cast<double>(kLargestPixels) / (w * h))});
  if (f >= 1) return false;
  width = std::max(1, static_cast<int>(std::floor(w * f)));
  height = std::max(1, static_cast<int>(std::floor(h * f)));
  return true;
}

// Textures are not destroyed here: the renderer may already be gone (and took them with it); if it
// lives on, it frees them when it goes.
SpriteTextureCache::~SpriteTextureCache() = default;

void SpriteTextureCache::SetRenderer(SDL_Renderer* renderer, int generation) {
  if (renderer == m_renderer && generation == m_generation) return;
  m_entries.clear();  // not destroyed: they went with the old renderer
  m_flat.clear();
  m_renderer = renderer;
  m_generation = generation;
  SDL_RendererInfo info{};
  const bool known = renderer && SDL_GetRendererInfo(renderer, &info) == 0;
  m_software = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // The software renderer names no limit (0); a GPU's is often 8192 or 16384.
  const int reported = known ? std::min(info.max_texture_width, info.max_texture_height) : 0;
  m_largestSide = reported > 0 ? std::min(reported, kLargestSide) : kLargestSide;
}

CachedTexture SpriteTextureCache::Get(const Sprite& sprite, float screenPixelsPerUnit) {
  const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
  return Get(sprite.image, screenPixelsPerUnit / ppu, sprite.path);
}

CachedTexture SpriteTextureCache::Find(const ImageSource& image, const Key& key, int width, int height,
                                       const std::string& name) {
  auto it = m_entries.find(key);
  if (it != m_entries.end()) return it->second.texture;
  if (auto flat = m_flat.find(image.serial); flat != m_flat.end()) return flat->second;
  if (m_collecting) {
    if (m_collected.insert(key).second) m_collecting->push_back({key, image, width, height, name});
    return {};
  }
  if (m_deferPreloads && m_preloading > 0) {
    if (m_deferredKeys.insert(key).second) m_deferred.push_back({key, image, width, height, name});
    return {};
  }

  Entry entry;
  entry.svg = image.format == ImageFormat::Svg;
  ++m_madeOnMiss;
  int makeWidth = width, makeHeight = height;
  if (m_deferPreloads && entry.svg && static_cast<long long>(width) * height > kStandInPixels) {
    // A quarter of the pixels costs about a quarter of the time; the sharp picture follows.
    entry.standIn = true;
    makeWidth = std::max(1, width / 2);
    makeHeight = std::max(1, height / 2);
    if (m_deferredKeys.insert(key).second) m_deferred.push_back({key, image, width, height, name});
  }
  PictureRaster raster = RasterisePicture(image, makeWidth, makeHeight, m_largestSide);
  entry.texture = Adopt(image, raster, name, entry.failed);
  m_entries.emplace(key, entry);
  if (entry.texture.flat) m_flat.emplace(image.serial, entry.texture);
  return entry.texture;
}

CachedTexture SpriteTextureCache::Get(const ImageSource& image, float rasterScale, const std::string& nameForErrors) {
  if (!m_renderer || !image.isValid() || !(rasterScale > 0)) return {};
  const bool svg = image.format == ImageFormat::Svg;
  return Find(image, Key{image.serial, svg ? ScaleKey(rasterScale) : 0}, RasterSide(image.widthPixels, rasterScale),
              RasterSide(image.heightPixels, rasterScale), nameForErrors);
}

CachedTexture SpriteTextureCache::GetSized(const ImageSource& image, int width, int height,
                                           const std::string& nameForErrors) {
  if (!m_renderer || !image.isValid() || width <= 0 || height <= 0) return {};
  if (image.format != ImageFormat::Svg) return Get(image, 1, nameForErrors);
  return Find(image, Key{image.serial, 0, width, height}, width, height, nameForErrors);
}

void SpriteTextureCache::CollectMissesInto(std::vector<PictureRequest>* requests) {
  m_collecting = requests;
  m_collected.clear();
}

std::vector<PictureRequest> SpriteTextureCache::TakeDeferred() {
  std::vector<PictureRequest> out;
  for (PictureRequest& r : m_deferred) {
    auto it = m_entries.find(r.key);
    const bool made = it != m_entries.end() && !it->second.standIn;
    if (!made && !m_flat.count(r.image.serial)) out.push_back(std::move(r));
  }
  m_deferred.clear();
  m_deferredKeys.clear();
  return out;
}

void SpriteTextureCache::Add(const PictureRequest& request, PictureRaster& raster) {
  auto it = m_entries.find(request.key);
  const bool replacesStandIn = it != m_entries.end() && it->second.standIn;
  if (!m_renderer || (it != m_entries.end() && !replacesStandIn) ||
      (!replacesStandIn && m_flat.count(request.image.serial))) {
    FreeRaster(raster);
    return;
  }
  if (replacesStandIn) {
    // The frame on screen may show the stand-in: the draw list must see the new texture as new.
    if (it->second.texture.flat) m_flat.erase(request.image.serial);
    NoteTextureRetired(it->second.texture.texture);
    if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
    m_entries.erase(it);
  }
  Entry entry;
  entry.svg = request.image.format == ImageFormat::Svg;
  entry.texture = Adopt(request.image, raster, request.name, entry.failed);
  m_entries.emplace(request.key, entry);
  if (entry.texture.flat) m_flat.emplace(request.image.serial, entry.texture);
}

PictureRaster RasterisePicture(const ImageSource& image, int width, int height, int largestSide) {
  PictureRaster out;
  out.askedWidth = width;
  out.askedHeight = height;
  // A shade is a small SVG of one colour stretched over the screen: at its own few pixels it shows
  // it is flat for a fraction of rasterising it at the screen's size, and a flat picture is drawn
  // as a filled rectangle whatever its texture's size.
  const long long ownArea = static_cast<long long>(image.widthPixels) * image.heightPixels;
  if (image.format == ImageFormat::Svg && ownArea <= kSmallestFlatTry &&
      ownArea < static_cast<long long>(width) * height) {
    int w = image.widthPixels, h = image.heightPixels;
    if (SDL_Surface* small = Decode(image, w, h)) {
      CachedTexture probe;
      if (IsFlat(small, probe)) {
        out.surface = small;
        out.width = w;
        out.height = h;
        return out;
      }
      SDL_FreeSurface(small);
    }
  }
  out.shrunk = image.format == ImageFormat::Svg && SpriteTextureCache::FitToBudget(width, height, largestSide);
  SDL_Surface* surface = Decode(image, width, height);
  if (surface && image.format != ImageFormat::Svg) {
    // A PNG decodes at its own size; one too large for a texture is scaled down once here.
    int w = surface->w, h = surface->h;
    out.askedWidth = w;
    out.askedHeight = h;
    if (SpriteTextureCache::FitToBudget(w, h, largestSide)) {
      SDL_Surface* smaller = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
      if (smaller) {
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(surface, nullptr, smaller, nullptr);
      }
      SDL_FreeSurface(surface);
      surface = smaller;
      width = w;
      height = h;
      out.shrunk = true;
    }
  }
  // SDL keeps its error per thread: read it on the thread that failed.
  if (!surface) out.error = IMG_GetError();
  out.surface = surface;
  out.width = width;
  out.height = height;
  out.opaque = IsOpaque(surface);
  return out;
}

void FreeRaster(PictureRaster& raster) {
  if (raster.surface) SDL_FreeSurface(raster.surface);
  raster.surface = nullptr;
}

CachedTexture SpriteTextureCache::Adopt(const ImageSource& image, PictureRaster& raster, const std::string& name,
                                        bool& failed) {
  SDL_Surface* surface = raster.surface;
  raster.surface = nullptr;
  if (surface && raster.shrunk && !m_shrunkSaid[image.serial]) {
    m_shrunkSaid[image.serial] = true;
    Debug::LogWarning(name + ": a picture of " + std::to_string(raster.askedWidth) + " x " +
                      std::to_string(raster.askedHeight) + " pixels is larger than a texture may be; drawn from " +
                      std::to_string(raster.width) + " x " + std::to_string(raster.height) + " scaled up");
  }
  if (!surface) {
    failed = true;
    Debug::LogError("cannot draw " + name + ": " + raster.error);
    return {};
  }
  const int width = raster.width, height = raster.height;
  CachedTexture out;
  IsFlat(surface, out);
  const bool opaque = raster.opaque;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    failed = true;
    Debug::LogError("cannot make a texture for " + name + ": " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (opaque) MarkOpaque(texture);
  // Art is rasterised near its drawn size; on a GPU linear filtering hides what scaling remains.
  // SDL's software renderer draws rectangles of geometry as copies of whole-pixel source rectangles,
  // and its linear stretch then bleeds the transparent outside into a masked or sliced piece's
  // edge: nearest keeps those pieces exact.
  SDL_SetTextureScaleMode(texture, m_software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  ++m_creations;
  out.texture = texture;
  out.widthPixels = width;
  out.heightPixels = height;
  out.scaleX = static_cast<float>(width) / image.widthPixels;
  out.scaleY = static_cast<float>(height) / image.heightPixels;
  return out;
}

void SpriteTextureCache::DropSvgTextures(const std::unordered_set<PictureKey, PictureKeyHash>* keep) {
  for (auto it = m_flat.begin(); it != m_flat.end();) {
    // A flat texture is also an entry; it goes with its entry below unless that one is kept.
    bool kept = false;
    if (keep)
      for (const Key& key : *keep) kept = kept || (key.serial == it->first && m_entries.count(key));
    it = kept ? std::next(it) : m_flat.erase(it);
  }
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (it->second.svg && !(keep && keep->count(it->first))) {
      NoteTextureRetired(it->second.texture.texture);
      if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
      it = m_entries.erase(it);
    } else {
      ++it;
    }
  }
}

void SpriteTextureCache::Clear() {
  for (auto& [key, entry] : m_entries) {
    NoteTextureRetired(entry.texture.texture);
    if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
  }
  m_entries.clear();
  m_flat.clear();
}
