#pragma once
// A sound player on a scene object: one main clip (played, looped, stopped, restarted) and any
// number of one-shots over it, at the source's volume under the listener's. It talks to the world's
// audio backend; without one every operation does nothing. Disabling or destroying it stops it.

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"

class AudioSource : public Component {
  PLAYHOUSE_COMPONENT(AudioSource)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Plays `clip` from its beginning (restarting it if it plays), looping when `loop` is set. Does
  // nothing without a clip, or while the source is disabled or its object inactive.
  void Play();
  // Plays `oneShot` once over whatever plays here, at volume × volumeScale. Does nothing for a
  // missing clip or a disabled source.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
  void PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1) { PlayOneShot(oneShot.get(), volumeScale); }
  // Stops the main clip and the one-shots.
  void Stop();
  // The main clip is playing (one-shots do not count).
  bool isPlaying() const;

  // Changing the clip stops what the main clip played; an empty ref clears it.
  void SetClip(const AssetRef<AudioClip>& value);
  // Clamped to 0..1; a playing sound follows at once.
  void SetVolume(float value);
  void SetMute(bool value);
  // After writing `volume` or `mute` directly: makes the playing sounds follow.
  void ApplyVolume();
  // What the backend is given: 0 when muted, else the clamped volume.
  float effectiveVolume() const;

  AssetRef<AudioClip> clip;
  float volume = 1;         // 0..1
  bool loop = false;        // read when Play starts the clip
  bool playOnAwake = true;  // play `clip` whenever the source becomes enabled in a running scene
  bool mute = false;

 private:
  AudioBackend* Backend() const;
  AudioSourceId Id() const;
  bool CanPlay(const char* what) const;

  float m_sentVolume = -1;  // the effective volume the backend last heard, so unchanged sets cost nothing
  bool m_voiced = false;    // something was started since the last stop: disabling must stop it
};
