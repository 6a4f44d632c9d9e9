#pragma once
// The smallest window at which every button stays tappable. The canvases keep the UI's height in
// step with the window's (a canvas unit is window height / design height), so a button of S units
// is S * height / designHeight points tall and wide. The smallest button of the game is the close
// button of the "ask a grown-up" panel, 110 units (every other is 140 or more), and a finger needs
// about 48 points (9 mm on a phone, the usual touch target); so the window needs
// 48 * designHeight / 110 points of height. The layout is made for widths from 4:3 to 21:9 of that
// height, so the narrowest window is 4:3. With the 1080-unit design: 630 x 472 points.
// tests/app/minimum_window_size_test.cpp holds every button of the content to this.

#include "platform/scene/project_settings.h"

struct WindowSize {
  int width = 0;
  int height = 0;
};

constexpr float kSmallestButtonUnits = 110;  // the grown-up panel's close button
constexpr float kTouchTargetPoints = 48;
constexpr float kNarrowestAspect = 4.0f / 3.0f;

WindowSize MinimumWindowSize(const DesignResolution& design);

// The minimum to set on a window opened at `requested`: a developer asking for a smaller window
// with --window (a test, a small screenshot) gets it, and the window may not shrink below that.
WindowSize MinimumWindowSizeFor(const DesignResolution& design, WindowSize requested);
