#pragma once
// Where sound goes: the SDL2_mixer output in a window (MixerAudioBackend), a recorder headless and
// in tests (RecordingAudioBackend). AudioSource components talk to it; it also holds the global
// listener volume and the paused state of going to the background.

#include <string_view>

#include "platform/object/handle.h"

struct AudioClip;

// Which source a call is about: the AudioSource's handle (unique while it lives, never reused for
// another) and its object's name, for the recorder's log. The name is valid only during the call.
struct AudioSourceId {
  HandleId handle;
  std::string_view name;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts `clip` from its beginning as the source's main sound, replacing the one it had (its
  // one-shots go on). `volume` 0..1 is the source's; the listener volume applies on top.
  virtual void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop) = 0;
  // Plays `clip` once over whatever the source plays, at volume × volumeScale; later volume changes
  // of the source reach it too.
  virtual void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume, float volumeScale) = 0;
  // Stops the source's main sound and its one-shots.
  virtual void Stop(AudioSourceId source) = 0;
  // The source's volume (0..1) changed: its main sound and one-shots follow.
  virtual void SetVolume(AudioSourceId source, float volume) = 0;
  // The source's main sound is playing (a paused sound counts: it goes on when resumed). One-shots
  // do not count: content asks this to learn whether its clip has ended.
  virtual bool IsPlaying(HandleId source) const = 0;

  // Going to the background and coming back: every sound holds where it is, then goes on.
  void PauseAll();
  void ResumeAll();
  bool isPaused() const { return m_paused; }

  // The global listener volume, 0..1 (clamped), applied on top of every source's. Setting the value
  // it already has does nothing (and logs nothing in the recorder).
  float listenerVolume() const { return m_listenerVolume; }
  void SetListenerVolume(float volume);

 protected:
  virtual void ApplyPause(bool paused) = 0;
  virtual void ApplyListenerVolume(float volume) = 0;

 private:
  float m_listenerVolume = 1;
  bool m_paused = false;
};
