#pragma once
// Reads input scripts: one command a line; blank lines and lines whose first non-blank character is
// '#' are skipped (a '#' later in a line is text: paths may name "Cup#BoxCollider2D"). Where an
// argument is a name (scene, object path, pref key, log text, file) it is the rest of the line, or
// the part before the trailing numbers, so names may contain spaces.
//
//   scene NAME                      open a scene (catalogue name or file) and run its first frame
//   tap X Y                         finger down, one frame, up, one frame
//   press PATH                      tap the object's press point (press_point.h)
//   drag X1 Y1 X2 Y2 SECONDS        down, a straight path over SECONDS, up
//   drag-object PATH X Y SECONDS    drag from the object's press point to X Y
//   wait SECONDS                    frames of the fixed frame time (real seconds of frames)
//   wait-frames N                   N frames
//   key back                        the back key, then one frame
//   expect PATH PROPERTY VALUE      PROPERTY is the first word after the path that names a property
//                                   (expect_properties.h, engine_expectations.h: parent, position,
//                                   rotation, scale, active, layer, order, color, alpha, animator,
//                                   text, pressable); VALUE is the rest of the line. position and
//                                   rotation (degrees) are in world space, scale is local
//   expect PATH#Type FIELD VALUE    any field of the object's first Type component, as its Fields()
//                                   visitor names it; VALUE as a scene file writes the field
//                                   (scene/field_text.h: 0.5, true, Sliced, 1 2 or [1, 2], #ff8000,
//                                   an object path from the scene root, an asset path, none);
//                                   numbers within 0.01. The path ends at the first word with an
//                                   unescaped '#' inside it
//   expect-state CLASS.FIELD VALUE  a class-level value the game registered (class_state.h), such
//                                   as `expect-state GameManager.soundState false`; VALUE as above
//   expect-scene NAME               the open scene's name
//   expect-pref KEY VALUE           the saved integer; KEY is all but the last word
//   expect-log TEXT                 a debug line containing TEXT since the last expect-log
//   expect-timescale VALUE          the game's time scale, within 0.01
//   expect-sound CLIP               CLIP (an assets path) played, as a main clip or a one-shot, since
//                                   the last sound check; the next check starts after that play
//   expect-no-sound                 nothing played since the last sound check (sound_checks.h)
//   shot FILE                       a screenshot, inside the output folder (no absolute path, no ..)
//   window W H                      the points in px that follow were written for a W x H window
//                                   (what the recorder writes when the window is not 1280 x 720):
//                                   a replay at another size moves them to the same place on the
//                                   screen's height, about its centre, as the camera shows the world
//   finger-down X Y, finger-move X Y, finger-up X Y, finger-cancel,
//   mouse-down X Y, mouse-move X Y, mouse-up X Y, back-key, focus-lost
//                                   feed one event, no frame runs (what the recorder writes)
//
// Seconds are at most 3600, wait-frames at most 216000, coordinates within ±1000000.
// X and Y are world units, or pixels (origin bottom-left) when both carry "px": `tap 640px 360px`.
//
// The types, classes, fields and clips that `expect PATH#Type`, `expect-state` and `expect-sound`
// name are known only to the world the script runs in: the runner checks them, and reads every
// such VALUE, before the first command runs (script_check.h). A misspelled field is reported as a
// scene file with that mistake is:
//   t.txt:4: expect Cup#SpriteRenderer colr: expected a field of SpriteRenderer (enabled, ...), found "colr"

#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script.h"

struct ScriptParseResult {
  Script script;
  // "FILE:LINE: what is wrong", one per malformed line, in line order.
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
};

class ScriptParser {
 public:
  static ScriptParseResult Parse(std::string_view text, std::string fileName);
  // Reads the file through SDL (so phone and web builds find it); a missing file is one error.
  static ScriptParseResult ParseFile(const std::string& path);
};
