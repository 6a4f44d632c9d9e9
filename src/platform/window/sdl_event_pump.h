#pragma once
// Turns SDL's events into the input seam's calls and the window's requests: fingers and the
// mouse's left button (as the primary button, or as one more finger) in pixels with the origin at
// the bottom-left, Escape and the mobile back button as the back key, losing focus, going to the
// background (or, on a desktop, being minimised or hidden) and a change of the window's size as a
// release.

#include <SDL.h>

#include <limits>

#include "platform/math/vec.h"

class Input;

// What the events asked of the game loop beside input.
struct WindowRequests {
  bool quit = false;
  bool toggleFullscreen = false;  // F11
  bool reloadScene = false;       // F5, for content authors
  bool toggleDebug = false;       // F1
  bool enteredBackground = false;  // a phone's background, or a window minimised or hidden
  bool enteredForeground = false;  // back from it (restored or shown again)
  bool resized = false;
  bool exposed = false;  // shown, restored or uncovered: what it showed must be drawn again
};

class SdlEventPump {
 public:
  // The finger id the left mouse button is fed as while it acts as a finger. The input seam reads
  // a negative id as "no finger" (an empty touch, no finger driving the mouse), so it must not be
  // negative. SDL's finger ids reach us cast to int, and SDL makes them either from small counters
  // (touch numbers that start at 0 or 1 and never come near the largest int) or from the address of
  // a touch object, which is aligned and so never odd in its low bits. The largest int is odd.
  static constexpr int kMouseFingerId = std::numeric_limits<int>::max();

  // On: the left button is a finger (down, moves while held, up; id kMouseFingerId), so a desktop
  // player drags things with the mouse the way a child does with a finger; the mouse moving with
  // no button held stays a mouse move. Off: the left button is the mouse's primary button.
  // A release ends what its press began, whatever this says by then.
  bool mouseActsAsFinger = false;

  // `drawableWidth/Height`: the output size in pixels, so touches (normalised by SDL) and mouse
  // positions (window points, which differ from pixels on high-density screens) land in pixels.
  void SetOutputSize(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);

  // Drains SDL's queue into `input`; returns what else was asked.
  WindowRequests Pump(Input& input);
  // One event, for tests and for callers with their own loop.
  void Handle(const SDL_Event& event, Input& input, WindowRequests& requests);

 private:
  Vec2 FromWindowPoint(int x, int y) const;    // mouse: window points, y down
  Vec2 FromNormalised(float x, float y) const;   // touch: 0..1 of the window, y down
  void LoseFocus(Input& input);
  float m_drawableWidth = 1280, m_drawableHeight = 720;
  float m_pointScaleX = 1, m_pointScaleY = 1;
  bool m_mouseFingerHeld = false;  // the left button was fed as a finger that has not ended
};
