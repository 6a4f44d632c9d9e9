#pragma once
// Turns SDL's events into the input seam's calls and the window's requests: the first finger and
// the mouse's primary button in pixels with the origin at the bottom-left, Escape and the mobile
// back button as the back key, losing focus or going to the background as a release.

#include <SDL.h>

#include "platform/math/vec.h"

class Input;

// What the events asked of the game loop beside input.
struct WindowRequests {
  bool quit = false;
  bool toggleFullscreen = false;  // F11
  bool reloadScene = false;       // F5, for content authors
  bool toggleDebug = false;       // F1
  bool enteredBackground = false;
  bool enteredForeground = false;
  bool resized = false;
};

class SdlEventPump {
 public:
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
  float m_drawableWidth = 1280, m_drawableHeight = 720;
  float m_pointScaleX = 1, m_pointScaleY = 1;
};
