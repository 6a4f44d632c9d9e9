// An animation clip (.anim.json), read as the asset store reads one, sprites of its keys loaded
// from the shipped assets.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_files.h"
#include "platform/animation/animation_clip_loader.h"
#include "platform/assets/asset_decoders.h"
#include "platform/assets/asset_store.h"

namespace {

AssetStore* g_store = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  fuzz::QuietLog();
  g_store = new AssetStore(fuzz::ShippedAssets());
  InstallAssetDecoders(*g_store);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  const std::shared_ptr<AnimationClip> clip = ParseAnimationClip(text, "animations/fuzz.anim.json", *g_store, errors);
  if (!clip && errors.empty()) fuzz::Fail("a clip was refused without a reason");
  if (!clip) return 0;
  if (!errors.empty()) fuzz::Fail("a clip was accepted with problems", errors.front());
  // What an animator writes into transforms, at the ends, between keys and past the end: an
  // accepted clip must never produce a value physics would refuse.
  const float times[] = {0.0f, clip->length * 0.37f, clip->length, clip->length * 2 + 1};
  for (const AnimationTrack& track : clip->tracks) {
    for (float t : times) {
      const AnimatedValue v = SampleTrack(track, t);
      if (!std::isfinite(v.vector.x) || !std::isfinite(v.vector.y) || !std::isfinite(v.vector.z) ||
          !std::isfinite(v.number))
        fuzz::Fail("an accepted clip samples to a value that is not finite", track.path);
    }
  }
  return 0;
}
