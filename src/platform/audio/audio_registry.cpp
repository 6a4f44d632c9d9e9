/*
 * Enters both audio components in the registry, each under its own kTypeName, so that Create can
 * build them.
 */
#include "platform/audio/audio_registry.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/data/component_registry.h"

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Add<AudioSource>();
  registry.Add<AudioListener>();
}
