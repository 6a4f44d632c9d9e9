/*
 * Turns finger and mouse gestures into events fed to the input of the driver's world, running
 * frames in between so that the world sees each stage. A feed first converts its point to pixels
 * and stores the result, so a release given no point goes out at the last position fed. Taps and
 * clicks are built from the single-event functions, and both kinds of drag share one path.
 */
#include "platform/script/virtual_pointer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/input/input.h"
#include "platform/input/screen_mapping.h"
#include "platform/script/script_driver.h"
#include "platform/world/world.h"

// The negated tests also turn NaN into 0 frames. 0.51 s at 1/60 s gives 30.6, which rounds up to
// 31.
int FramesFor(float seconds, float frameSeconds) {
  if (!(seconds > 0) || !(frameSeconds > 0)) return 0;
  // 0.5 / (1/60.f) comes out a hair above 30; that hair is not another frame. A count past int
  // would wrap into one step (the parser keeps scripts far below it).
  const double frames = std::ceil(double(seconds) / double(frameSeconds) - 1e-3);
  return frames >= double(INT_MAX) ? INT_MAX : static_cast<int>(frames);
}

Input& VirtualPointer::input() { return m_driver.world().input(); }

Vec2 VirtualPointer::ToPixels(PointerPoint p) { return p.ToPixels(ScreenMapping::ForWorld(m_driver.world())); }

void VirtualPointer::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) m_driver.StepFrame();
}

void VirtualPointer::StepSeconds(float seconds) { StepFrames(FramesFor(seconds, m_driver.frameSeconds())); }

void VirtualPointer::FingerDown(PointerPoint at) {
  m_fingerPixels = ToPixels(at);
  m_fingerDown = true;
  input().FingerDown(kFingerId, m_fingerPixels);
}

void VirtualPointer::FingerMoveTo(PointerPoint to) {
  m_fingerPixels = ToPixels(to);
  input().FingerMove(kFingerId, m_fingerPixels);
}

void VirtualPointer::FingerUp() {
  m_fingerDown = false;
  input().FingerUp(kFingerId, m_fingerPixels);
}

void VirtualPointer::FingerUp(PointerPoint at) {
  m_fingerPixels = ToPixels(at);
  FingerUp();
}

void VirtualPointer::FingerCancel() {
  m_fingerDown = false;
  input().FingerCancel(kFingerId);
}

void VirtualPointer::MouseDown(PointerPoint at) {
  m_mousePixels = ToPixels(at);
  m_mouseDown = true;
  input().MouseButton(true, m_mousePixels);
}

void VirtualPointer::MouseMoveTo(PointerPoint to) {
  m_mousePixels = ToPixels(to);
  input().MouseMove(m_mousePixels);
}

void VirtualPointer::MouseUp() {
  m_mouseDown = false;
  input().MouseButton(false, m_mousePixels);
}

void VirtualPointer::MouseUp(PointerPoint at) {
  m_mousePixels = ToPixels(at);
  MouseUp();
}

void VirtualPointer::Tap(PointerPoint at) {
  FingerDown(at);
  // Without this frame the down and the up would be fed together, and no frame would run with the
  // finger held.
  StepFrames(1);
  FingerUp();
  StepFrames(1);
}

void VirtualPointer::Click(PointerPoint at) {
  MouseDown(at);
  StepFrames(1);
  MouseUp();
  StepFrames(1);
}

void VirtualPointer::Drag(PointerPoint from, PointerPoint to, float seconds) {
  DragPath(ToPixels(from), ToPixels(to), seconds, true);
}

void VirtualPointer::MouseDrag(PointerPoint from, PointerPoint to, float seconds) {
  DragPath(ToPixels(from), ToPixels(to), seconds, false);
}

void VirtualPointer::DragPath(Vec2 from, Vec2 to, float seconds, bool finger) {
  // A drag of 0.05 s at 1/60 s takes 3 steps: from x 0 to 90 the moves go to 30, 60 and 90. With
  // the frame after the down and the one after the up, 5 frames run. The minimum of one step makes
  // a drag of 0 seconds still reach `to` before the release.
  const int steps = std::max(1, FramesFor(seconds, m_driver.frameSeconds()));
  const ScreenPoint start{from.x, from.y};
  if (finger)
    FingerDown(start);
  else
    MouseDown(start);
  StepFrames(1);
  for (int i = 1; i <= steps; ++i) {
    const float t = float(i) / float(steps);
    const ScreenPoint p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    if (finger)
      FingerMoveTo(p);
    else
      MouseMoveTo(p);
    StepFrames(1);
  }
  if (finger)
    FingerUp();
  else
    MouseUp();
  StepFrames(1);
}
