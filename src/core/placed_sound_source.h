#pragma once
// The audio source an object or an area adds for a looped placed sound: silent until a drop plays
// on it, looping, at the configured volume.

class AudioSource;
class GameObject;

AudioSource* AddPlacedSoundSource(GameObject& object, float volume);
