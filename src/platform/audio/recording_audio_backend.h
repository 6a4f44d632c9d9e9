#pragma once
// The sound output of headless runs and tests: plays nothing, logs every play, one-shot, stop and
// volume change with the game time, and keeps enough of each sound (start, duration, loop, volume)
// to answer "is it playing" and "is it audible now". The log grows with every call; nothing else
// allocates once its voice slots have reached their working size.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"

enum class AudioEvent { Play, OneShot, Stop, Volume, ListenerVolume, Pause, Resume };
const char* AudioEventName(AudioEvent event);

struct AudioRecord {
  AudioEvent event = AudioEvent::Play;
  double time = 0;         // game seconds (Time::timeAsDouble) of the call
  uint64_t frame = 0;      // Time::frameCount of the call
  std::string source;      // the source's object name; empty for listener, pause and resume records
  std::string clip;        // the clip played, or the main clip a Stop ended; empty when none
  float volume = 0;        // Play, Volume: the source's; OneShot: the source's × the scale; ListenerVolume: the listener's
  bool loop = false;       // Play only
};

class RecordingAudioBackend : public AudioBackend {
 public:
  // How long a clip whose header gave no duration (a placeholder asset) counts as playing.
  static constexpr double kUnknownDuration = 1.0;

  void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop) override;
  void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume, float volumeScale) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  bool IsPlaying(HandleId source) const override;

  const std::vector<AudioRecord>& records() const { return m_records; }
  // Forgets the log; the sounds playing go on.
  void Clear() { m_records.clear(); }
  // Records of one kind, optionally only those whose source name or clip path is `sourceOrClip`.
  int Count(AudioEvent event, std::string_view sourceOrClip = {}) const;

  // Some sound (main or one-shot) whose source object is named `sourceOrClip`, or whose clip path is
  // `sourceOrClip`, is playing: a non-looping one until its duration has passed in real time (sound
  // ignores the time scale), a looping one until stopped or replaced. Paused sounds count.
  bool IsPlaying(std::string_view sourceOrClip) const;
  // Playing, not paused, and at an effective volume (source × one-shot scale × listener) above 0.
  bool IsAudible(std::string_view sourceOrClip) const;
  // The loudest effective volume among the matching audible sounds; 0 when none is audible.
  float AudibleVolume(std::string_view sourceOrClip) const;

 protected:
  void ApplyPause(bool paused) override;
  void ApplyListenerVolume(float volume) override;

 private:
  struct Voice {
    HandleId source;
    std::string sourceName;
    std::string clip;
    double startedAt = 0;  // on the play clock (see PlayClock)
    double duration = 0;   // seconds; a looping voice ignores it
    float volume = 1;      // the source's
    float scale = 1;       // one-shot volume scale
    bool loop = false;
    bool oneShot = false;
    bool live = false;     // false once stopped or replaced
  };

  // Real seconds less the time spent paused: where every voice's play head is measured.
  double PlayClock() const;
  bool IsSounding(const Voice& v) const;
  float EffectiveVolume(const Voice& v) const;
  Voice* MainVoice(HandleId source);
  Voice& StartVoice(AudioSourceId source, const AudioClip& clip, float volume);
  void Log(AudioEvent event, std::string_view source, std::string_view clip, float volume, bool loop);
  static bool Matches(const Voice& v, std::string_view sourceOrClip);

  std::vector<Voice> m_voices;
  std::vector<AudioRecord> m_records;
  double m_pausedAt = 0;     // real seconds when the pause began
  double m_pausedTotal = 0;  // real seconds spent paused so far
};
