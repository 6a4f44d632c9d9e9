#pragma once
// Game time and real time as the frame loop keeps them. Game time advances by the real frame time,
// capped, times the time scale; real time ignores the time scale (pop-ups that pause the game by
// setting the scale to 0 still animate in real time).

#include <cstdint>

struct TimeState {
  double time = 0;                 // seconds of game time since the world started
  double unscaledTime = 0;         // seconds of real time since the world started
  float deltaTime = 0;             // game seconds of the current frame
  float unscaledDeltaTime = 0;     // real seconds of the current frame, after the cap
  float timeScale = 1;
  float maximumDeltaTime = 0.1f;   // a long frame (after a pause) is capped, never replayed
  float fixedDeltaTime = 0.02f;    // physics step, game seconds
  int maxFixedStepsPerFrame = 5;
  double fixedAccumulator = 0;
  uint64_t frameCount = 0;         // frames begun so far; the first frame is 1
};

// Game code reads the running world's clock through these.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative scales read as 0
  static float fixedDeltaTime();
  static uint64_t frameCount();
};
