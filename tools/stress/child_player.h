#pragma once
// A child's hands on the open scene, fed through the input seam one frame at a time: drags of any
// length and speed started mostly on things that move, taps on props and buttons, flicks, double
// taps, a second finger, the back key, the settings opened mid-drag, focus lost mid-drag, and long
// idle stretches. Random from one seed, so a run is the same every time.

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "platform/math/vec.h"

class TestWorld;

class ChildPlayer {
 public:
  // `touchHz`: how often the screen reports a moving finger, as a touch panel does (several
  // reports may fall in one frame; the input seam coalesces them).
  ChildPlayer(TestWorld& tw, uint64_t seed, float touchHz);

  // Plays one gesture to its end (the last finger lifted and seen by a frame) and returns its name.
  const char* PlayGesture();

  // A drag that ended this gesture: a drop the caller may wait on.
  bool droppedSomething() const { return m_dropped; }

 private:
  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(m_rng); }
  bool Chance(float p) { return Uniform(0, 1) < p; }
  Vec2 AnyPixel();
  // Centres in pixels, inside the screen, of what a finger can take, press or click now.
  std::vector<Vec2> Draggables();
  std::vector<Vec2> Tappables();
  std::vector<Vec2> Buttons();
  bool PickFrom(const std::vector<Vec2>& from, Vec2& out);

  // Finger 0 down at `from`, along a path through `bends` random points to `to` over `seconds`,
  // then up (or, with `midway`, `midway` runs once halfway while the finger is still down).
  void Drag(Vec2 from, Vec2 to, float seconds, int bends = 0, const std::function<void()>& midway = {});
  void Tap(Vec2 at, int fingerId = 0);
  void Frames(int n);

  TestWorld& m_tw;
  std::mt19937_64 m_rng;
  float m_touchHz;
  bool m_dropped = false;
};
