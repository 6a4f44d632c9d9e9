// A sprite's sidecar (.meta.json), applied to a shipped picture as the sprite loader applies it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_files.h"
#include "platform/render/sprite_loader.h"

namespace {

std::shared_ptr<Sprite> g_picture;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  fuzz::QuietLog();
  // A sliced picture, so the border has a real size to fit.
  const std::string path = "sprites/shell/panel.svg";
  std::string error;
  g_picture = LoadSpriteFile(fuzz::ShippedAssets() + "/" + path, path, &error);
  if (!g_picture) fuzz::Fail("the shipped picture does not load", error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Sprite sprite = *g_picture;
  std::string error;
  if (!ApplySpriteMeta(text, "sprites/shell/panel.svg.meta.json", sprite, &error)) {
    if (error.empty()) fuzz::Fail("a sidecar was refused without a reason");
    return 0;
  }
  // What the renderer divides by and slices with must be sane once accepted.
  if (!(sprite.pixelsPerUnit > 0) || !std::isfinite(sprite.pixelsPerUnit))
    fuzz::Fail("an accepted sidecar left pixelsPerUnit unusable");
  return 0;
}
