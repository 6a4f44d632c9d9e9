#pragma once
// The WAV and Ogg targets differ only in their seeds and the name the file is written under: the
// sound loader reads both kinds through one entry, as the asset store calls it.

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Writes the bytes to a scratch file named with `extension` and reads its header as the asset
// store does; aborts when an accepted header says something no player could use.
int ReadAudioClipInput(const uint8_t* data, size_t size, const char* extension);

}  // namespace fuzz
