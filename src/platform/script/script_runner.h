#pragma once
// Plays an input script on a ScriptDriver (the headless TestWorld, or the windowed game for
// `--script`), command by command, and stops at the first failure with one line:
//   script.txt:12: expect Kitchen/Cup position: expected (1.00, 2.00), found (1.50, 2.00)
// A script with malformed lines does not run at all; every malformed line is reported.

#include <string>
#include <string_view>

#include "platform/script/script.h"
#include "platform/script/virtual_pointer.h"

class ScriptDriver;

struct ScriptResult {
  bool passed = true;
  // The failure line, or every parse error, one per line. Empty when passed.
  std::string failure;
  int commandsRun = 0;  // commands that completed, the failed one not included
};

class ScriptRunner {
 public:
  explicit ScriptRunner(ScriptDriver& driver) : m_driver(driver), m_pointer(driver) {}

  ScriptResult Run(const Script& script);
  ScriptResult RunText(std::string_view text, std::string fileName);
  ScriptResult RunFile(const std::string& path);

 private:
  // "" when the command succeeded, otherwise the failure after "FILE:LINE: ".
  std::string Execute(const ScriptCommand& c);
  std::string ExpectObject(const ScriptCommand& c);

  ScriptDriver& m_driver;
  VirtualPointer m_pointer;
};
