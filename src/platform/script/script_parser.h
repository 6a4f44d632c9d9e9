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
//                                   (expect_properties.h); VALUE is the rest of the line
//   expect-scene NAME               the open scene's name
//   expect-pref KEY VALUE           the saved integer; KEY is all but the last word
//   expect-log TEXT                 a debug line containing TEXT since the last expect-log
//   shot FILE                       a screenshot
//   finger-down X Y, finger-move X Y, finger-up X Y, finger-cancel,
//   mouse-down X Y, mouse-move X Y, mouse-up X Y, back-key, focus-lost
//                                   feed one event, no frame runs (what the recorder writes)
//
// X and Y are world units, or pixels (origin bottom-left) when both carry "px": `tap 640px 360px`.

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
