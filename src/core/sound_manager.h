#pragma once
// The scene's shared sound output: an effect source for one-shots heard over each other, a loop
// source for the one current looped sound, and the shared button click. Props, the item mover and
// the settings reach it through `instance`. The loop source's looping is set in the scene content.

#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/object/scene_singleton.h"

class SoundManager : public Component, public SceneSingleton<SoundManager> {
  PLAYHOUSE_COMPONENT(SoundManager)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;

  // Plays `x` once on effectSource, over whatever plays there. No clip or no source: nothing.
  void PlayEffect(const AssetRef<AudioClip>& x);
  // loopSource's clip := `x`, then plays it, replacing (and stopping) the loop that played. An
  // empty `x` therefore stops the current loop and plays nothing; the same clip again restarts it.
  void PlayLoop(const AssetRef<AudioClip>& x);
  // Stops loopSource and clears its clip; with nothing playing there it sends no stop at all, since
  // the item mover calls it on every release.
  void StopLoop();
  // Volume of both sources, 0 to 1 (clamped). Sounds already playing follow at once.
  void ChangeVolume(float value);

  // Public on purpose: callers play their own one-shots on effectSource, or silence loopSource by volume.
  Ref<AudioSource> effectSource;
  Ref<AudioSource> loopSource;
  AssetRef<AudioClip> buttonClick;
  AssetRef<AudioClip> hitPSEffect;                 // carried for the content; nothing here reads it
  std::vector<AssetRef<AudioClip>> arrayOfCheerUps;  // likewise
  AssetRef<AudioClip> LetsPlay;                    // likewise
  AssetRef<AudioClip> LetsGetCreative;             // likewise

 private:
  // The source, or nullptr after one debug line per missing source (not one per call).
  AudioSource* Source(const Ref<AudioSource>& ref, bool& warned, const char* name);

  bool m_warnedNoEffectSource = false;
  bool m_warnedNoLoopSource = false;
};
