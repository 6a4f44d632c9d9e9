#pragma once
// The sound output of a window: SDL2_mixer at 44.1 kHz stereo, one mixer channel per playing
// sound (channels are added when all are busy), one decoded chunk per clip file, kept until the
// backend closes. If the sound device does not open it logs one line and stays silent.
// One at a time: SDL_mixer's device and codecs are process-wide.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

class MixerAudioBackend : public AudioBackend {
 public:
  static constexpr int kFrequency = 44100;

  // assetsDir: where a clip without a full path (a placeholder asset) is looked for.
  explicit MixerAudioBackend(std::string assetsDir = {}, int initialChannels = 16);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  // The device opened; when false every call does nothing and nothing plays.
  bool isOpen() const { return m_open; }

  void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop) override;
  void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume, float volumeScale) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  bool IsPlaying(HandleId source) const override;

  // Decodes the clip now (it is cached like one that played) and gives its decoded length in
  // seconds; 0 when it cannot be decoded or the device is closed.
  double DecodedDuration(const AudioClip& clip);
  // Mixer channels allocated so far.
  int channelCount() const { return static_cast<int>(m_channels.size()); }
  // Mixer channels whose sound is still playing.
  int playingChannelCount() const;
  // The mixer volume (0..MIX_MAX_VOLUME) a source volume maps to under the current listener volume.
  int MixerVolume(float volume, float scale = 1) const;

 protected:
  void ApplyPause(bool paused) override;
  void ApplyListenerVolume(float volume) override;

 private:
  struct Channel {
    HandleId source;
    float volume = 1;  // the source's
    float scale = 1;   // one-shot volume scale
    bool oneShot = false;
    bool used = false;  // started by us and not stopped; it may have ended by itself since
  };

  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int FreeChannel();
  void Start(AudioSourceId source, const AudioClip& clip, float volume, float scale, bool loop, bool oneShot);
  void Halt(int channel);

  std::string m_assetsDir;
  bool m_open = false;
  int m_deviceFrequency = 0;
  int m_deviceChannels = 0;
  int m_bytesPerSample = 0;
  // By file; a null chunk is a file that failed to decode, not tried again (one log line).
  std::map<std::string, Mix_Chunk*, std::less<>> m_chunks;
  std::vector<Channel> m_channels;  // index = mixer channel
};
