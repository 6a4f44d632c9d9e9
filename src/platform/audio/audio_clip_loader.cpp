#include "platform/audio/audio_clip_loader.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_store.h"
#include "platform/audio/audio_clip.h"

namespace {

struct RwCloser {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwFile = std::unique_ptr<SDL_RWops, RwCloser>;

uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t Le64(const unsigned char* p) { return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32); }

// Reads exactly n bytes or fails.
bool ReadExact(SDL_RWops* rw, void* out, size_t n) {
  size_t done = 0;
  auto* bytes = static_cast<unsigned char*>(out);
  while (done < n) {
    const size_t got = SDL_RWread(rw, bytes + done, 1, n - done);
    if (got == 0) return false;
    done += got;
  }
  return true;
}

bool Fail(std::string* error, const std::string& path, const std::string& why) {
  if (error) *error = path + ": " + why;
  return false;
}

// What the mixer plays: up to 8 channels, rates up to 384 kHz. A header beyond that is damaged
// (a rate of 2^31) and would not decode.
constexpr uint32_t kHighestRate = 384000;
constexpr uint32_t kMostChannels = 8;

// RIFF/WAVE: walks the chunks for "fmt " and "data"; the duration is the data's whole sample frames.
bool ReadWav(SDL_RWops* rw, Sint64 fileSize, const std::string& path, AudioClip& clip, std::string* error) {
  bool haveFormat = false;
  bool haveData = false;
  uint16_t formatTag = 0, channels = 0, blockAlign = 0, bits = 0;
  uint32_t rate = 0, byteRate = 0;
  uint64_t dataBytes = 0;
  unsigned char header[8];
  while (!(haveFormat && haveData) && ReadExact(rw, header, sizeof header)) {
    const uint32_t size = Le32(header + 4);
    const Sint64 body = SDL_RWtell(rw);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      if (size < 16) return Fail(error, path, "the WAV file's format chunk is too short");
      unsigned char fmt[16];
      if (!ReadExact(rw, fmt, sizeof fmt)) return Fail(error, path, "the WAV file ends inside its format chunk");
      formatTag = Le16(fmt);
      channels = Le16(fmt + 2);
      rate = Le32(fmt + 4);
      byteRate = Le32(fmt + 8);
      blockAlign = Le16(fmt + 12);
      bits = Le16(fmt + 14);
      haveFormat = true;
    } else if (std::memcmp(header, "data", 4) == 0) {
      // Streamed writers leave the size at 0xFFFFFFFF: the data then runs to the end of the file.
      const uint64_t available = fileSize > body ? static_cast<uint64_t>(fileSize - body) : 0;
      dataBytes = fileSize < 0 ? size : std::min<uint64_t>(size, available);
      haveData = true;
    }
    // Chunks are padded to an even size.
    if (SDL_RWseek(rw, body + size + (size & 1), RW_SEEK_SET) < 0) break;
  }
  if (!haveFormat) return Fail(error, path, "the WAV file has no format chunk");
  if (!haveData) return Fail(error, path, "the WAV file has no sound data chunk");
  if (channels == 0 || rate == 0) return Fail(error, path, "the WAV file's format names no channels or a rate of 0 Hz");
  if (channels > kMostChannels || rate > kHighestRate)
    return Fail(error, path, "the WAV file's format names " + std::to_string(channels) + " channels at " +
                                 std::to_string(rate) + " Hz (at most 8 channels and 384000 Hz play)");
  // Plain PCM and float samples must say consistently how large they are, or no decoder reads them.
  if (formatTag == 1 || formatTag == 3) {
    const bool sizeKnown = formatTag == 1 ? (bits == 8 || bits == 16 || bits == 24 || bits == 32) : (bits == 32 || bits == 64);
    if (!sizeKnown || blockAlign != channels * (bits / 8))
      return Fail(error, path, "the WAV file's format says " + std::to_string(bits) + "-bit samples in frames of " +
                                   std::to_string(blockAlign) + " bytes for " + std::to_string(channels) +
                                   " channels, which do not fit together");
  }
  if (dataBytes == 0) return Fail(error, path, "the WAV file holds no sound");

  clip.format = AudioFormat::Wav;
  clip.channels = channels;
  clip.frequency = static_cast<int>(rate);
  // PCM, float, A-law, mu-law and extensible files hold whole frames of blockAlign bytes; compressed
  // ones (ADPCM) are measured by their average byte rate.
  const bool framed = formatTag == 1 || formatTag == 3 || formatTag == 6 || formatTag == 7 || formatTag == 0xFFFE;
  if (framed && blockAlign > 0)
    clip.duration = static_cast<double>(dataBytes / blockAlign) / rate;
  else if (byteRate > 0)
    clip.duration = static_cast<double>(dataBytes) / byteRate;
  else
    clip.duration = 0;
  return true;
}

// The granule position (samples at the codec's rate) of the last page of the stream `serial`, or
// -1 when the file's tail holds none.
int64_t LastGranule(SDL_RWops* rw, Sint64 fileSize, uint32_t serial) {
  if (fileSize <= 0) return -1;
  const Sint64 tail = std::min<Sint64>(fileSize, 65536 + 27);
  std::vector<unsigned char> bytes(static_cast<size_t>(tail));
  if (SDL_RWseek(rw, fileSize - tail, RW_SEEK_SET) < 0 || !ReadExact(rw, bytes.data(), bytes.size())) return -1;
  for (size_t i = bytes.size() >= 27 ? bytes.size() - 27 + 1 : 0; i-- > 0;) {
    const unsigned char* p = bytes.data() + i;
    if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) continue;
    const uint64_t granule = Le64(p + 6);
    if (granule == ~uint64_t{0} || Le32(p + 14) != serial) continue;  // a page where no packet ends
    return static_cast<int64_t>(granule);
  }
  return -1;
}

// Whether the comment ("\x03vorbis") and setup ("\x05vorbis") headers follow in the file's first
// 64 KiB, where every encoder puts them.
bool HasVorbisSetup(SDL_RWops* rw, Sint64 fileSize) {
  const Sint64 back = SDL_RWtell(rw);
  const size_t n = static_cast<size_t>(std::min<Sint64>(fileSize > 0 ? fileSize : 65536, 65536));
  std::string head(n, '\0');
  const bool read = SDL_RWseek(rw, 0, RW_SEEK_SET) >= 0 && ReadExact(rw, head.data(), head.size());
  SDL_RWseek(rw, back, RW_SEEK_SET);
  if (!read) return false;
  const size_t comment = head.find(std::string("\x03vorbis", 7));
  return comment != std::string::npos && head.find(std::string("\x05vorbis", 7), comment) != std::string::npos;
}

// Ogg: the first page's packet names the codec (Vorbis or Opus) and its rate; the last page's
// granule position counts the samples.
bool ReadOgg(SDL_RWops* rw, Sint64 fileSize, const std::string& path, AudioClip& clip, std::string* error) {
  unsigned char page[27];
  if (SDL_RWseek(rw, 0, RW_SEEK_SET) < 0 || !ReadExact(rw, page, sizeof page) || page[4] != 0)
    return Fail(error, path, "the Ogg file's first page is unreadable");
  const uint32_t serial = Le32(page + 14);
  unsigned char lacing[255];
  const int segments = page[26];
  if (!ReadExact(rw, lacing, static_cast<size_t>(segments))) return Fail(error, path, "the Ogg file ends inside its first page");
  size_t packetBytes = 0;
  for (int i = 0; i < segments; ++i) {
    packetBytes += lacing[i];
    if (lacing[i] < 255) break;
  }
  unsigned char packet[30] = {};
  const size_t need = std::min<size_t>(packetBytes, sizeof packet);
  if (packetBytes < 19 || !ReadExact(rw, packet, need))
    return Fail(error, path, "the Ogg file's first packet is too short for a codec header");

  int channels = 0;
  uint32_t rate = 0;
  uint64_t preSkip = 0;
  if (packet[0] == 1 && std::memcmp(packet + 1, "vorbis", 6) == 0) {
    channels = packet[11];
    rate = Le32(packet + 12);
    // The identification header's version, block sizes and framing bit, and the comment and setup
    // headers that must follow it: a file that only starts like Vorbis has none of them right.
    const int small = packet[28] & 0x0F, large = packet[28] >> 4;
    if (need < 30 || Le32(packet + 7) != 0 || small < 6 || large > 13 || small > large || (packet[29] & 1) == 0)
      return Fail(error, path, "the Ogg file's Vorbis header is damaged");
    if (!HasVorbisSetup(rw, fileSize)) return Fail(error, path, "the Ogg file has no Vorbis comment and setup headers");
  } else if (std::memcmp(packet, "OpusHead", 8) == 0) {
    channels = packet[9];
    preSkip = Le16(packet + 10);
    rate = 48000;  // Opus granule positions always count 48 kHz samples, whatever the input rate
  } else {
    return Fail(error, path, "the Ogg file holds neither Vorbis nor Opus sound");
  }
  if (channels == 0 || rate == 0) return Fail(error, path, "the Ogg file's codec header names no channels or a rate of 0 Hz");
  if (static_cast<uint32_t>(channels) > kMostChannels || rate > kHighestRate)
    return Fail(error, path, "the Ogg file's codec header names " + std::to_string(channels) + " channels at " +
                                 std::to_string(rate) + " Hz (at most 8 channels and 384000 Hz play)");

  clip.format = AudioFormat::Ogg;
  clip.channels = channels;
  clip.frequency = static_cast<int>(rate);
  const int64_t granule = LastGranule(rw, fileSize, serial);
  clip.duration = granule > static_cast<int64_t>(preSkip) ? static_cast<double>(granule - preSkip) / rate : 0;
  return true;
}

}  // namespace

bool ReadAudioClipHeader(const std::string& fullPath, AudioClip& clip, std::string* error) {
  RwFile rw(SDL_RWFromFile(fullPath.c_str(), "rb"));
  if (!rw) return Fail(error, fullPath, "the file cannot be opened");
  const Sint64 size = SDL_RWsize(rw.get());
  unsigned char magic[12] = {};
  if (!ReadExact(rw.get(), magic, sizeof magic))
    return Fail(error, fullPath, "the file is too short to be a WAV or OGG sound");
  clip.fullPath = fullPath;
  if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0)
    return ReadWav(rw.get(), size, fullPath, clip, error);
  if (std::memcmp(magic, "OggS", 4) == 0) return ReadOgg(rw.get(), size, fullPath, clip, error);
  return Fail(error, fullPath, "the file is not a WAV or OGG sound (it has neither a RIFF/WAVE nor an Ogg header)");
}

void InstallAudioLoader(AssetStore& store) {
  store.SetLoader(AssetKind::AudioClip,
                  [](const std::string& fullPath, const std::string& path, std::string* error) -> std::shared_ptr<AssetBase> {
                    auto clip = std::make_shared<AudioClip>();
                    clip->path = path;
                    if (!ReadAudioClipHeader(fullPath, *clip, error)) return nullptr;
                    return clip;
                  });
}
