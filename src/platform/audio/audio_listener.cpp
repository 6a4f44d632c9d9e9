/*
 * Forwards each static listener call to the audio backend of the current world, looked up afresh
 * every time, so no pointer outlives a change of world and a value set while there is no backend
 * is dropped, not remembered.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_backend.h"
#include "platform/world/world.h"

namespace {

AudioBackend* Backend() {
  World* world = World::CurrentOrNull();
  return world ? world->audio() : nullptr;
}

}  // namespace

float AudioListener::volume() {
  const AudioBackend* backend = Backend();
  return backend ? backend->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float value) {
  if (AudioBackend* backend = Backend()) backend->SetListenerVolume(value);
}

bool AudioListener::paused() {
  const AudioBackend* backend = Backend();
  return backend && backend->isPaused();
}

void AudioListener::SetPaused(bool value) {
  AudioBackend* backend = Backend();
  if (!backend) return;
  if (value)
    backend->PauseAll();
  else
    backend->ResumeAll();
}
