#pragma once
// The per-scene singletons of the game (the input hub, the item mover, the sound service...) each
// keep a static `instance`: set when the component is created, so a new scene's object replaces
// the last one's, and cleared when that very component is destroyed, so nothing ever reaches a
// freed one (a failed scene load creates and frees components without any call-out).
//
//   class SoundManager : public Component, public SceneSingleton<SoundManager> { ... };
//   if (SoundManager::instance) SoundManager::instance->PlayEffect(clip);

template <class T>
class SceneSingleton;

// While one lives, new singletons leave `instance` alone: a scene built only to be looked at (the
// pictures of the scene after a loading screen), or a scratch copy that only holds a value (an
// input script's expected field), must not take the open scene's singletons from it.
class SceneSingletonHold {
 public:
  SceneSingletonHold() { ++s_depth; }
  ~SceneSingletonHold() { --s_depth; }
  SceneSingletonHold(const SceneSingletonHold&) = delete;
  SceneSingletonHold& operator=(const SceneSingletonHold&) = delete;
  static bool held() { return s_depth > 0; }

 private:
  static inline int s_depth = 0;
};

// Reads as a T* (null when there is none). It keeps the base's address and turns it into a T*
// only when read: while the singleton's base part is being built or torn down there is no T yet
// (or any more) to point at.
template <class T>
class SingletonInstance {
 public:
  T* get() const { return m_object ? static_cast<T*>(m_object) : nullptr; }
  operator T*() const { return get(); }  // NOLINT: reads like the pointer it stands for
  T* operator->() const { return get(); }

 private:
  friend class SceneSingleton<T>;
  SceneSingleton<T>* m_object = nullptr;
};

template <class T>
class SceneSingleton {
 public:
  static inline SingletonInstance<T> instance;

 protected:
  SceneSingleton() {
    if (!SceneSingletonHold::held()) instance.m_object = this;
  }
  ~SceneSingleton() {
    if (instance.m_object == this) instance.m_object = nullptr;
  }
};
