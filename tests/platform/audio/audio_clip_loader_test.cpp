// Audio clip headers: durations read from WAV chunks and Ogg pages, and load errors that name the file.

#include "platform/audio/audio_clip_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio_fixture.h"
#include "platform/audio/audio_clip.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for files a test writes, removed afterwards.
class TempDir {
 public:
  // The process id keeps test programs that run side by side out of each other's files. Within one
  // process every TempDir gets the same path, so only one should be alive at a time: the first to
  // go removes the folder.
  TempDir() : m_path(fs::temp_directory_path() / ("playhouse_audio_" + std::to_string(::getpid()))) {
    fs::create_directories(m_path);
  }
  ~TempDir() {
    // With an error_code, a failed removal is reported through the argument instead of thrown; an
    // exception leaving a destructor would end the whole test run.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const fs::path p = m_path / name;
    // Opening for output empties an existing file, so one name can serve many cases. Binary mode
    // keeps bytes that look like line ends as they are, and the unnamed stream closes at the end
    // of the statement, so the bytes are on disk before the path is returned.
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }

 private:
  fs::path m_path;
};

// Low byte first, as RIFF and Ogg store numbers: 8000 (0x1F40) becomes 40 1F. Bits above the
// sixteenth are dropped.
void Put16(std::string& s, uint32_t v) { s += char(v & 255), s += char((v >> 8) & 255); }
void Put32(std::string& s, uint32_t v) { Put16(s, v & 0xFFFF), Put16(s, v >> 16); }
void Put64(std::string& s, uint64_t v) { Put32(s, uint32_t(v)), Put32(s, uint32_t(v >> 32)); }

// A declaredSize of 0 means "the body's true size", and any other value is written as it stands,
// so a header can promise more bytes than follow it. The id must have at least four characters.
std::string Chunk(const char* id, const std::string& body, uint32_t declaredSize = 0) {
  std::string s(id, 4);
  Put32(s, declaredSize ? declaredSize : uint32_t(body.size()));
  s += body;
  // The size written above leaves the pad byte out: "abc" declares 3 but takes up 4, and a reader
  // has to step over the difference.
  if (body.size() & 1) s += '\0';  // chunks are padded to an even size
  return s;
}

std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  std::string f;
  // Bytes in one frame, a sample for each channel: 2 channels of 16 bits make 4, so 44100 Hz needs
  // 176400 bytes a second. With 0 channels or 0 bits it comes to 0, which some broken-file cases
  // rely on.
  const uint16_t block = uint16_t(channels * bits / 8);
  Put16(f, tag), Put16(f, channels), Put32(f, rate), Put32(f, rate * block), Put16(f, block), Put16(f, bits);
  return Chunk("fmt ", f);
}

std::string Riff(const std::string& chunks) {
  std::string s = "RIFF";
  // The RIFF size counts what follows it: the four letters of WAVE and then the chunks.
  Put32(s, uint32_t(4 + chunks.size()));
  return s + "WAVE" + chunks;
}

// One Ogg page holding one packet (no CRC: headers are read, not verified).
std::string OggPage(uint8_t type, uint64_t granule, uint32_t serial, uint32_t sequence, const std::string& packet) {
  std::string s = "OggS";
  // The version, then the page's flags: 2 opens a stream, 4 closes it, 0 is a page in between.
  s += '\0', s += char(type);
  Put64(s, granule), Put32(s, serial), Put32(s, sequence), Put32(s, 0);
  // One segment, with its length in one byte. The packet must stay below 255 bytes, since 255
  // would say that it goes on in a further segment.
  s += char(1), s += char(packet.size());
  return s + packet;
}

TEST(AudioClipLoaderTest, TheShippedTestClipsLoadWithTheirDurations) {
  struct Case {
    const char* path;
    AudioFormat format;
    double duration;
    int frequency;
  };
  // Frames at 22050 Hz, as make_clips.c writes them.
  const Case cases[] = {{"tap.wav", AudioFormat::Wav, 5512.0 / 22050, 22050},
                        {"hum_loop.wav", AudioFormat::Wav, 11025.0 / 22050, 22050},
                        {"chime.ogg", AudioFormat::Ogg, 16537.0 / 22050, 22050}};
  AssetStore store(AudioAssets());
  InstallAudioLoader(store);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    auto clip = store.Load<AudioClip>(c.path, &error);
    // An assertion that stops the test here, because the checks below read through the pointer.
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->path, c.path);
    EXPECT_EQ(clip->fullPath, AudioAssets() + "/" + c.path);
    EXPECT_EQ(clip->format, c.format);
    // tap.wav is half a frame short of a quarter second: 5512 / 22050 = 0.249977. At this
    // tolerance a duration rounded to 0.25 would fail.
    EXPECT_NEAR(clip->duration, c.duration, 1e-9);
    EXPECT_EQ(clip->frequency, c.frequency);
    EXPECT_EQ(clip->channels, 1);
  }
}

TEST(AudioClipLoaderTest, WavDurationsComeFromTheFormatAndDataChunksWhereverTheyAre) {
  const std::string samples(16000, '\x01');  // 1 s of 16-bit mono at 8 kHz
  struct Case {
    const char* name;
    std::string file;
    // Data bytes over bytes per second: the 44.1 kHz stereo case has 88200 bytes at 176400 a
    // second, so 0.5 s; the float case has 96000 at 384000, so 0.25 s.
    double duration;
    int channels;
  };
  // In the LIST case a reader that forgets the pad byte looks for the data chunk one byte too
  // early. In the last case the declared 64000 bytes would make 4 s, but the 16000 present make 1
  // s.
  const Case cases[] = {
      {"16-bit mono", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", samples)), 1.0, 1},
      {"16-bit stereo at 44.1 kHz", Riff(Fmt(1, 2, 44100, 16) + Chunk("data", std::string(22050 * 4, '\0'))), 0.5, 2},
      {"8-bit mono", Riff(Fmt(1, 1, 8000, 8) + Chunk("data", std::string(4000, '\x80'))), 0.5, 1},
      {"float stereo at 48 kHz", Riff(Fmt(3, 2, 48000, 32) + Chunk("data", std::string(12000 * 8, '\0'))), 0.25, 2},
      {"an odd-sized chunk before the data", Riff(Fmt(1, 1, 8000, 16) + Chunk("LIST", "abc") + Chunk("data", samples)), 1.0, 1},
      {"the data before the format", Riff(Chunk("data", samples) + Fmt(1, 1, 8000, 16)), 1.0, 1},
      // Streamed writers leave the data size open: the data runs to the end of the file.
      {"a data size left open", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", samples, 0xFFFFFFFF)), 1.0, 1},
      {"a data size beyond the file's end", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", samples, 64000)), 1.0, 1},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new clip for each case, so that a field the reader leaves unset cannot pass with the
    // previous case's value.
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(ReadAudioClipHeader(dir.Write("clip.wav", c.file), clip, &error)) << error;
    EXPECT_EQ(clip.format, AudioFormat::Wav);
    EXPECT_NEAR(clip.duration, c.duration, 1e-9);
    EXPECT_EQ(clip.channels, c.channels);
  }
}

TEST(AudioClipLoaderTest, OggDurationsComeFromTheLastPageOfTheStream) {
  std::string opusHead = "OpusHead";
  opusHead += char(1), opusHead += char(2);
  Put16(opusHead, 312);  // pre-skip: samples the decoder drops
  // This input rate differs from the 48000 expected below, so a reader that took it for the clip's
  // frequency would fail.
  Put32(opusHead, 44100), Put16(opusHead, 0), opusHead += '\0';
  // The last page belongs to another (interleaved) stream and must not count.
  const std::string opus = OggPage(2, 0, 7, 0, opusHead) + OggPage(0, 24000 + 312, 7, 1, "x") +
                           OggPage(4, 48000 + 312, 7, 2, "y") + OggPage(4, 999999, 8, 0, "z");
  TempDir dir;
  AudioClip clip;
  std::string error;
  ASSERT_TRUE(ReadAudioClipHeader(dir.Write("voice.ogg", opus), clip, &error)) << error;
  EXPECT_EQ(clip.format, AudioFormat::Ogg);
  EXPECT_EQ(clip.channels, 2);
  EXPECT_EQ(clip.frequency, 48000);  // Opus counts at 48 kHz whatever its input rate was
  // (48312 - 312) / 48000 = 1 s. Stopping at the middle page would give 0.5 s, and counting the
  // page of stream 8 nearly 21 s.
  EXPECT_NEAR(clip.duration, 1.0, 1e-9);

  // A stream cut before any page ends a packet has no known duration, but is still a sound.
  const std::string cut = OggPage(2, 0, 7, 0, opusHead) + OggPage(0, ~uint64_t{0}, 7, 1, "x");
  // The clip still holds 1 s from the first read, so the check below also shows that a new read
  // does not leave an old duration behind.
  ASSERT_TRUE(ReadAudioClipHeader(dir.Write("cut.ogg", cut), clip, &error)) << error;
  EXPECT_FALSE(clip.isDurationKnown());
}

TEST(AudioClipLoaderTest, MissingAndBrokenFilesGiveAnErrorThatNamesTheFile) {
  AssetStore store(AudioAssets());
  InstallAudioLoader(store);
  struct StoreCase {
    const char* path;
    const char* why;
  };
  const StoreCase shipped[] = {
      {"gone.wav", "no file at"},
      {"not_audio.wav", "is not a WAV or OGG sound (it has neither a RIFF/WAVE nor an Ogg header)"},
      {"no_data.wav", "the WAV file has no sound data chunk"},
  };
  for (const StoreCase& c : shipped) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_EQ(store.Load<AudioClip>(c.path, &error), nullptr);
    // The error has to give the full path under the assets folder, not just the short name that
    // was asked for.
    EXPECT_NE(error.find(AudioAssets() + "/" + c.path), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }

  std::string cutFormat = Riff("");
  cutFormat += "fmt ";
  // The chunk promises 16 bytes and the file ends before they have all come.
  Put32(cutFormat, 16);
  cutFormat += "\x01\x00\x01";
  struct FileCase {
    const char* name;
    std::string bytes;
    const char* why;
  };
  // Strings with zero bytes inside are given a length, because a plain literal would end at the
  // first zero. frame_mismatch.wav spells out its format chunk since Fmt works out the frame size
  // itself and cannot get it wrong: 2 channels of 16 bits need 4 bytes, not 2.
  const FileCase written[] = {
      {"empty.wav", "", "too short to be a WAV or OGG sound"},
      {"cut_format.wav", cutFormat, "ends inside its format chunk"},
      {"no_channels.wav", Riff(Fmt(1, 0, 8000, 16) + Chunk("data", "abcd")), "names no channels"},
      {"silent.wav", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", "")), "holds no sound"},
      {"no_format.wav", Riff(Chunk("data", "abcd")), "has no format chunk"},
      {"other_codec.ogg", OggPage(2, 0, 1, 0, std::string("\x80theora") + std::string(20, '\0')),
       "holds neither Vorbis nor Opus"},
      // Headers no decoder reads, which used to pass the check.
      {"zero_bits.wav", Riff(Fmt(1, 1, 8000, 0) + Chunk("data", "abcd")), "says 0-bit samples in frames of 0 bytes"},
      {"frame_mismatch.wav", Riff(Chunk("fmt ", std::string("\x01\x00\x02\x00\x40\x1f\x00\x00\x00\x7d\x00\x00\x02\x00\x10\x00", 16)) +
                                  Chunk("data", "abcd")),
       "says 16-bit samples in frames of 2 bytes for 2 channels"},
      {"huge_rate.wav", Riff(Fmt(1, 1, 0x80000000u, 16) + Chunk("data", "abcd")),
       "names 1 channels at 2147483648 Hz (at most 8 channels and 384000 Hz play)"},
      {"junk.ogg", OggPage(2, 0, 1, 0, std::string("\x01vorbis", 7) + std::string(23, '\x55')), "Vorbis header is damaged"},
      {"no_setup.ogg",
       OggPage(2, 0, 1, 0, std::string("\x01vorbis\0\0\0\0\x01\x22\x56\0\0", 16) + std::string(12, '\0') + "\xb8\x01"),
       "has no Vorbis comment and setup headers"},
  };
  TempDir dir;
  for (const FileCase& c : written) {
    SCOPED_TRACE(c.name);
    const std::string full = dir.Write(c.name, c.bytes);
    AudioClip clip;
    std::string error;
    EXPECT_FALSE(ReadAudioClipHeader(full, clip, &error));
    // rfind from position 0 can match only at the start, so this asks that the message begin with
    // the full path and a colon.
    EXPECT_EQ(error.rfind(full + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

TEST(AudioClipLoaderTest, ASceneNamingABrokenClipDoesNotOpenAndSaysWhere) {
  AudioWorld w;
  EXPECT_FALSE(w.tw.LoadSceneJson(R"({"objects": [{"name": "Radio", "components": [
      {"type": "AudioSource", "clip": "not_audio.wav"}]}]})",
                                  "Broken"));
  const std::string& errors = w.tw.loadErrors();
  // The message must lead to both ends of the problem: the place in the scene's JSON that names
  // the clip, and the file on disk.
  EXPECT_NE(errors.find("/objects/0/components/0/clip"), std::string::npos) << errors;
  EXPECT_NE(errors.find(AudioAssets() + "/not_audio.wav: the file is not a WAV or OGG sound"), std::string::npos) << errors;
  EXPECT_EQ(w.audio().records().size(), 0u);
}

}  // namespace
