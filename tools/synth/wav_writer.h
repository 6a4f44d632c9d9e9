#pragma once
// Encodes 16-bit mono PCM as a canonical 44-byte-header WAV, and writes files whole.

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate);

// False when the file cannot be opened or fully written.
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace synth
