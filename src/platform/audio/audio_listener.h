#pragma once
// The ear of the scene (a component scene files may carry on the camera, with nothing to set) and
// the global listener statics: the volume every sound is heard at, and the pause of going to the
// background. Both are held by the world's audio backend; without one they read 1 and false.

#include "platform/object/component.h"

class AudioListener : public Component {
  PLAYHOUSE_COMPONENT(AudioListener)

 public:
  // 0..1; setting clamps and applies to the sounds playing at once.
  static float volume();
  static void SetVolume(float value);
  // Every sound holds (true) or goes on (false).
  static bool paused();
  static void SetPaused(bool value);
};
