#pragma once
// A parsed input script: its commands in order, each with the line it came from. See
// script_parser.h for the text format.

#include <string>
#include <vector>

#include "platform/input/pointer_point.h"

enum class ScriptCommandKind {
  Scene, Tap, Press, Drag, DragObject, Wait, WaitFrames, KeyBack,
  Expect, ExpectField, ExpectState, ExpectScene, ExpectPref, ExpectLog, ExpectTimescale, ExpectSound, ExpectNoSound,
  Shot,
  FingerDown, FingerMove, FingerUp, FingerCancel, MouseDown, MouseMove, MouseUp, BackKeyEvent, FocusLost,
  Window,
};

struct ScriptCommand {
  ScriptCommandKind kind = ScriptCommandKind::Wait;
  int line = 0;            // 1-based line in the file
  std::string name;        // scene, object path, pref key, log text, clip, class or file, as written
  std::string componentType;  // expect PATH#Type FIELD: the type after '#'
  std::string property;    // expect: the property, or the field (of the component or the class)
  std::string value;       // expect, expect-state
  PointerPoint from;       // tap, drag, finger-*, mouse-*
  PointerPoint to;         // drag, drag-object
  float seconds = 0;       // drag, drag-object, wait
  int count = 0;           // wait-frames; expect-pref's value
  float number = 0;        // expect-timescale
  int width = 0;           // window: the size, in pixels, the points in px were written for
  int height = 0;
};

struct Script {
  std::string fileName;  // as failures name it
  std::vector<ScriptCommand> commands;
};
