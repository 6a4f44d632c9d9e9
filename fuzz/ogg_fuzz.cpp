// A sound file as the asset store reads one, seeded with an Ogg Vorbis file.

#include <cstddef>
#include <cstdint>

#include "audio_clip_fuzz.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAudioClipInput(data, size, ".ogg");
}
