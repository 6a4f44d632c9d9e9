#pragma once
// SDL textures for the pictures of sprites and textures, made for one renderer and one raster
// density, keyed by (picture, raster scale, renderer generation). SVG is rasterised at the density
// asked for, so art is crisp on any screen; PNG is decoded once. A miss creates the texture (once);
// a hit allocates nothing. When the density changes (a resize) or the renderer is re-created, the
// stale textures go.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int widthPixels = 0;   // the texture's own size
  int heightPixels = 0;
  float scaleX = 1;      // texture pixels per source pixel
  float scaleY = 1;
  // Every pixel of the picture is this one colour (a shade, a plain panel): it may be drawn as a
  // filled rectangle, which costs a fraction of a stretched copy.
  bool flat = false;
  uint8_t flatR = 0, flatG = 0, flatB = 0, flatA = 0;
  explicit operator bool() const { return texture != nullptr; }
};

// Which texture of which picture: the cache's key.
struct PictureKey {
  uint64_t serial = 0;
  int32_t scaleKey = 0;  // raster scale in 1/1024 steps; 0 for PNG (one decode serves every scale)
  int32_t width = 0;     // a texture made at an exact size (scaleKey 0); 0 for one made at a scale
  int32_t height = 0;
  bool operator==(const PictureKey& o) const = default;
};
struct PictureKeyHash {
  size_t operator()(const PictureKey& k) const {
    return static_cast<size_t>(k.serial * 1000003u) ^ static_cast<size_t>(k.scaleKey) ^
           static_cast<size_t>(k.width) * 7919u ^ static_cast<size_t>(k.height) * 104729u;
  }
};

// A texture the cache lacks, written down instead of made while the cache collects (the pictures
// of a scene about to open, made ahead of its first frame): all it takes to make it elsewhere.
struct PictureRequest {
  PictureKey key;
  ImageSource image;  // a copy: the pixels may be made after the scene that asked is gone
  int width = 0;      // texture pixels (an SVG's; a PNG decodes at its own size)
  int height = 0;
  std::string name;   // for errors
};

// A picture's pixels, made without a renderer. Owns `surface` until handed to the cache.
struct PictureRaster {
  SDL_Surface* surface = nullptr;  // null: it could not be made, `error` says why
  int width = 0;                   // the texture's size: as asked within the budget, or as decoded
  int height = 0;
  int askedWidth = 0;              // the size asked for, before the texture budget shrank it
  int askedHeight = 0;
  bool shrunk = false;
  bool opaque = false;  // every pixel fully opaque (found where it was made, off the render thread)
  std::string error;
};

// Rasterises an SVG at `width` × `height` (within the texture budget for `largestSide`) or decodes
// a PNG at its own size (shrunk to the budget). Touches no renderer and nothing shared: safe on any
// thread.
PictureRaster RasterisePicture(const ImageSource& image, int width, int height, int largestSide);
// Frees what RasterisePicture made.
void FreeRaster(PictureRaster& raster);

class SpriteTextureCache {
 public:
  // No texture is made larger than this many pixels (4 bytes each) nor, on a side, than the
  // renderer takes (kLargestSide when it names no limit): a bigger picture is rasterised to fit
  // and drawn scaled up, which a huge SVG, a camera zoomed far in or a very wide UI image asks for.
  static constexpr long long kLargestPixels = 4096LL * 4096;
  static constexpr int kLargestSide = 8192;
  // Shrinks `width` × `height` (keeping its shape) to fit `largestSide` and kLargestPixels;
  // true when it had to.
  static bool FitToBudget(int& width, int& height, int largestSide = kLargestSide);

  SpriteTextureCache() = default;
  ~SpriteTextureCache();
  SpriteTextureCache(const SpriteTextureCache&) = delete;
  SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

  // The renderer textures are made for. A different renderer or generation forgets every texture
  // without destroying it: SDL frees a renderer's textures with the renderer, which is gone or
  // about to go. Same renderer and generation: nothing happens.
  void SetRenderer(SDL_Renderer* renderer, int generation);
  SDL_Renderer* renderer() const { return m_renderer; }
  int generation() const { return m_generation; }

  // A sprite's picture for drawing at `screenPixelsPerUnit` target pixels per world unit (SVG:
  // rasterised at screenPixelsPerUnit / sprite.pixelsPerUnit). Empty when the picture cannot be
  // made; the failure is logged once per picture.
  CachedTexture Get(const Sprite& sprite, float screenPixelsPerUnit);
  // A picture at `rasterScale` texture pixels per source pixel (PNG ignores the scale).
  CachedTexture Get(const ImageSource& image, float rasterScale, const std::string& nameForErrors);
  // An SVG rasterised at exactly `width` × `height` texture pixels, for drawing 1:1 (a PNG is its
  // one decoded texture, whatever the size asked).
  CachedTexture GetSized(const ImageSource& image, int width, int height, const std::string& nameForErrors);

  // While `requests` is set, a miss makes nothing and returns an empty texture: the picture is
  // added to `requests` (once per key) to be made elsewhere and handed back by Add. Null stops it.
  void CollectMissesInto(std::vector<PictureRequest>* requests);
  // Makes the texture of `request` from `raster` (render thread only), unless the cache has it by
  // now; frees the raster either way.
  void Add(const PictureRequest& request, PictureRaster& raster);
  bool Has(const PictureKey& key) const { return m_entries.count(key) != 0; }

  // While one lives, the cache's lookups are a preload's (the pictures of a scene as it opens,
  // hidden ones included), which SetDeferPreloads may leave for later.
  class PreloadScope {
   public:
    explicit PreloadScope(SpriteTextureCache& cache) : m_cache(cache) { ++m_cache.m_preloading; }
    ~PreloadScope() { --m_cache.m_preloading; }
    PreloadScope(const PreloadScope&) = delete;
    PreloadScope& operator=(const PreloadScope&) = delete;

   private:
    SpriteTextureCache& m_cache;
  };
  // On: what a preload asks for and the cache lacks is written down (TakeDeferred) instead of
  // made, so a scene's first frame makes only the pictures it draws and the rest can follow
  // without holding it up (a window's choice); and a large SVG a draw lacks is made at half its
  // size at once, drawn scaled up until the sharp one, written down too, replaces it. Off (the
  // default): everything is made whole when first asked for.
  void SetDeferPreloads(bool defer) { m_deferPreloads = defer; }
  // The pictures preloads left for later since the last call, less those made meanwhile.
  std::vector<PictureRequest> TakeDeferred();
  // The largest side a texture of this renderer may have (what RasterisePicture is given).
  int largestSide() const { return m_largestSide; }

  // Destroys every rasterised SVG texture (PNG ones serve every density): the world renderer calls
  // it when the target's pixels per unit change, so a resize re-rasterises once. Those of `keep`
  // stay (made for the scene about to open at the density it will have).
  void DropSvgTextures(const std::unordered_set<PictureKey, PictureKeyHash>* keep = nullptr);
  // Destroys every texture (the renderer must still exist). Destroying the cache only forgets them:
  // SDL frees a renderer's textures with the renderer.
  void Clear();
  size_t size() const { return m_entries.size(); }
  // Textures created so far (a test sees whether a frame rasterised anything).
  uint64_t creations() const { return m_creations; }
  // Of those, the ones made because a draw or preload asked for a picture the cache lacked, rather
  // than handed in ready (Add): what a frame stops for.
  uint64_t madeOnMiss() const { return m_madeOnMiss; }

 private:
  using Key = PictureKey;
  using KeyHash = PictureKeyHash;
  struct Entry {
    CachedTexture texture;
    bool svg = false;
    bool standIn = false;  // at half size until the picture of the key's size arrives
    bool failed = false;  // logged once; not tried again at this scale
  };

  // The texture of `key`, made on a miss at `width` × `height` (or collected, see CollectMissesInto).
  CachedTexture Find(const ImageSource& image, const Key& key, int width, int height, const std::string& name);
  // The texture of a raster (freed here); `failed` when there is none, with the reason logged.
  CachedTexture Adopt(const ImageSource& image, PictureRaster& raster, const std::string& name, bool& failed);

  SDL_Renderer* m_renderer = nullptr;
  int m_generation = 0;
  bool m_software = false;  // SDL's software renderer (headless runs, screenshots)
  int m_largestSide = kLargestSide;  // the renderer's, within kLargestSide
  std::unordered_map<uint64_t, bool> m_shrunkSaid;  // pictures whose shrinking was logged, by serial
  std::unordered_map<Key, Entry, KeyHash> m_entries;
  // Pictures found to be one flat colour, by serial: any other scale of them is that same texture,
  // so a shade stretched over the screen is rasterised once, small.
  std::unordered_map<uint64_t, CachedTexture> m_flat;
  uint64_t m_creations = 0;
  uint64_t m_madeOnMiss = 0;
  std::vector<PictureRequest>* m_collecting = nullptr;
  std::unordered_set<Key, KeyHash> m_collected;  // the keys already in m_collecting
  bool m_deferPreloads = false;
  int m_preloading = 0;  // PreloadScopes alive
  std::vector<PictureRequest> m_deferred;
  std::unordered_set<Key, KeyHash> m_deferredKeys;
};
