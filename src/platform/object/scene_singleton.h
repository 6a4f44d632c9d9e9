#pragma once
// The per-scene singletons of the game (the input hub, the item mover, the sound service...) each
// keep a static `instance`: set when the component is created, so a new scene's object replaces
// the last one's, and cleared when that very component is destroyed, so nothing ever reaches a
// freed one (a failed scene load creates and frees components without any call-out).
//
//   class SoundManager : public Component, public SceneSingleton<SoundManager> { ... };
//   SoundManager::instance->PlayEffect(clip);

template <class T>
class SceneSingleton {
 public:
  static inline T* instance = nullptr;

 protected:
  SceneSingleton() { instance = static_cast<T*>(this); }
  ~SceneSingleton() {
    if (instance == static_cast<T*>(this)) instance = nullptr;
  }
};
