#pragma once
// The audio components scene files may name: AudioSource, AudioListener.

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);
