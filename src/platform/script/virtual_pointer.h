#pragma once
// A player's finger and mouse as frames of input: down, moves along a straight path, up. The one
// place gestures are turned into fed events, shared by TestWorld and the input-script runner.
// Points are converted to pixels when fed, with the mapping of that moment.

#include "platform/input/pointer_point.h"
#include "platform/math/vec.h"

class Input;
class ScriptDriver;

// Frames of `frameSeconds` that make `seconds`: the nearest whole count, rounding up any part
// beyond rounding noise (0.5 s at 1/60 s is 30 frames, not 31). Never negative.
int FramesFor(float seconds, float frameSeconds);

class VirtualPointer {
 public:
  static constexpr int kFingerId = 0;

  explicit VirtualPointer(ScriptDriver& driver) : m_driver(driver) {}

  void StepFrames(int frames);
  // FramesFor(seconds) frames: real seconds of frames, whatever the time scale.
  void StepSeconds(float seconds);

  // Feed only; the next frame applies them.
  void FingerDown(PointerPoint at);
  void FingerMoveTo(PointerPoint to);
  void FingerUp();  // where the finger is
  void FingerUp(PointerPoint at);
  void FingerCancel();
  void MouseDown(PointerPoint at);
  void MouseMoveTo(PointerPoint to);
  void MouseUp();
  void MouseUp(PointerPoint at);

  // Down, one frame, up, one frame: when it returns the release has been seen by a frame.
  void Tap(PointerPoint at);
  void Click(PointerPoint at);
  // Down and one frame; then FramesFor(seconds) frames (at least one), each after a move to the
  // next point of the straight path; then up at `to` and one frame. The path runs in pixels between
  // the two ends as they map when the drag starts: the finger slides across the screen even if the
  // camera pans meanwhile.
  void Drag(PointerPoint from, PointerPoint to, float seconds);
  void MouseDrag(PointerPoint from, PointerPoint to, float seconds);

  bool fingerDown() const { return m_fingerDown; }
  Vec2 fingerPixels() const { return m_fingerPixels; }

 private:
  Input& input();
  Vec2 ToPixels(PointerPoint p);
  void DragPath(Vec2 from, Vec2 to, float seconds, bool finger);

  ScriptDriver& m_driver;
  bool m_fingerDown = false;
  Vec2 m_fingerPixels;
  bool m_mouseDown = false;
  Vec2 m_mousePixels;
};
