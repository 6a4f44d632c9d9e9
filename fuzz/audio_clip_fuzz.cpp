/*
 * Puts the input bytes in a file, since the header reader takes a path, then tests its verdict
 * both ways: a refusal needs a reason, an acceptance needs figures within range.
 */
#include "audio_clip_fuzz.h"

#include <cmath>
#include <string>
#include <string_view>

#include "fuzz_files.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_loader.h"

namespace fuzz {

int ReadAudioClipInput(const uint8_t* data, size_t size, const char* extension) {
  const std::string path = ScratchFolder() + "/clip" + extension;
  WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  AudioClip clip;
  std::string error;
  if (!ReadAudioClipHeader(path, clip, &error)) {
    if (error.empty()) Fail("a sound was refused without a reason");
    return 0;
  }
  if (clip.channels < 1 || clip.channels > 8 || clip.frequency < 1 || clip.frequency > 384000)
    Fail("an accepted sound names channels or a rate no mixer plays");
  // NaN compares false with everything, so the test against 0 alone would let it through.
  if (!std::isfinite(clip.duration) || clip.duration < 0) Fail("an accepted sound has an unusable duration");
  return 0;
}

}  // namespace fuzz
