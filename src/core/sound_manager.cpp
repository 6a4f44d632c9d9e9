/*
 * Plays one-shots and a single replaceable loop through two configured audio sources. The playing
 * and volume methods fetch their source through Source, so a scene that lacks one stays quiet and
 * gets a log line instead of a null access. StopLoop and ChangeVolume are also registered by name
 * for callers that go through the method visitor.
 */
#include "core/sound_manager.h"

#include <string>

#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"

void SoundManager::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("effectSource", effectSource);
  v("loopSource", loopSource);
  v("buttonClick", buttonClick);
  v("hitPSEffect", hitPSEffect);
  v("arrayOfCheerUps", arrayOfCheerUps);
  v("LetsPlay", LetsPlay);
  v("LetsGetCreative", LetsGetCreative);
}

void SoundManager::Methods(MethodVisitor& v) {
  v("StopLoop", this, &SoundManager::StopLoop);
  v("ChangeVolume", this, &SoundManager::ChangeVolume);
}

// `warned` must be the flag that belongs to `ref`: each source has its own, so reporting one
// missing source does not hide the other.
AudioSource* SoundManager::Source(const Ref<AudioSource>& ref, bool& warned, const char* name) {
  AudioSource* source = ref.Get();
  if (!source && !warned) {
    warned = true;
    Debug::Log(std::string("SoundManager on ") + (gameObject() ? gameObject()->name : std::string("?")) +
               " has no " + name);
  }
  return source;
}

void SoundManager::PlayEffect(const AssetRef<AudioClip>& x) {
  // Tested before the source is looked up, so an empty clip does not use up the one warning.
  if (!x) return;
  if (AudioSource* source = Source(effectSource, m_warnedNoEffectSource, "effectSource")) source->PlayOneShot(x);
}

void SoundManager::PlayLoop(const AssetRef<AudioClip>& x) {
  AudioSource* source = Source(loopSource, m_warnedNoLoopSource, "loopSource");
  if (!source) return;
  source->SetClip(x);
  // SetClip keeps a playing sound when the clip is the same one; Play restarts it from the start.
  source->Play();
}

void SoundManager::StopLoop() {
  AudioSource* source = Source(loopSource, m_warnedNoLoopSource, "loopSource");
  if (!source) return;
  if (source->isPlaying()) source->Stop();
  source->SetClip({});
}

void SoundManager::ChangeVolume(float value) {
  // The two lookups are independent: a missing effect source does not keep the loop source from
  // changing.
  if (AudioSource* source = Source(effectSource, m_warnedNoEffectSource, "effectSource")) source->SetVolume(value);
  if (AudioSource* source = Source(loopSource, m_warnedNoLoopSource, "loopSource")) source->SetVolume(value);
}
