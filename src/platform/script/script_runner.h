#pragma once
// Plays an input script on a ScriptDriver (the headless TestWorld, or the windowed game for
// `--script`), command by command, and stops at the first failure with one line:
//   script.txt:12: expect Kitchen/Cup position: expected (1.00, 2.00), found (1.50, 2.00)
// A script with malformed lines does not run at all; every malformed line is reported, and so is
// every line that does not fit the world's types (script_check.h), all in line order.

#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script.h"
#include "platform/script/sound_checks.h"
#include "platform/script/virtual_pointer.h"

class FieldExpectation;
class ScriptDriver;

struct ScriptResult {
  bool passed = true;
  // The failure line, or every parse error, one per line. Empty when passed.
  std::string failure;
  int commandsRun = 0;  // commands that completed, the failed one not included
};

class ScriptRunner {
 public:
  // Makes sure the engine's expect properties are registered (engine_expectations.h).
  explicit ScriptRunner(ScriptDriver& driver);

  ScriptResult Run(const Script& script);
  ScriptResult RunText(std::string_view text, std::string fileName);
  ScriptResult RunFile(const std::string& path);

 private:
  // Checks the script against the world (script_check.h), then plays it; `parseErrors` and the
  // problems found, if any, are the failure, and nothing runs.
  ScriptResult Start(const Script& script, const std::vector<std::string>& parseErrors);
  // "" when the command succeeded, otherwise the failure after "FILE:LINE: ". `field`: the
  // prepared check of an expect-field or expect-state line.
  std::string Execute(const ScriptCommand& c, FieldExpectation* field);
  std::string ExpectObject(const ScriptCommand& c);
  // A point in px as written for the window of the last `window` line, moved to the same place
  // on this screen; world points and scripts without that line are left as they are.
  PointerPoint OnThisScreen(const PointerPoint& p) const;

  ScriptDriver& m_driver;
  VirtualPointer m_pointer;
  SoundChecks m_sounds;  // kept across scripts, like the log's expect-log cursor
  int m_writtenWidth = 0;  // the window the script's px points were written for (0: this one)
  int m_writtenHeight = 0;
};
