/*
 * Builds a WAV image in memory and writes it out in one call. EncodeWav appends the header fields
 * in their fixed order through Put and PutTag, then the samples; WriteBytes knows nothing of the
 * format.
 */
#include "synth/wav_writer.h"

#include <fstream>

namespace synth {
namespace {

// Low byte first: 44100 in four bytes is 44 AC 00 00 in hex.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));  // little-endian
}

// Copies exactly four characters, without the terminator, so the tag must have at least four.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
  Put(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);                                  // fmt chunk size
  Put(out, 1, 2);                                   // PCM
  Put(out, 1, 2);                                   // mono
  Put(out, static_cast<std::uint32_t>(rate), 4);
  Put(out, static_cast<std::uint32_t>(rate) * 2, 4);  // bytes per second
  Put(out, 2, 2);                                   // block align
  Put(out, 16, 2);                                  // bits per sample
  PutTag(out, "data");
  Put(out, dataBytes, 4);
  // The cast keeps the bit pattern of negative samples: -1 becomes FF FF.
  for (std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace synth
