/*
 * Equips an object with a looping audio source; each call adds another, so call once per owner.
 */
#include "core/placed_sound_source.h"

#include "platform/audio/audio_source.h"
#include "platform/object/game_object.h"

AudioSource* AddPlacedSoundSource(GameObject& object, float volume) {
  auto* source = object.AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->loop = true;
  source->SetVolume(volume);
  return source;
}
