#pragma once
// The executable's options, parsed from argv. Unknown options and bad values are errors that name
// the option, never silently ignored.

#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
  std::string assetsDir;      // empty: the source tree's assets
  std::string scene;          // a catalogue name or a scene file; empty: build position 0
  bool headless = false;
  int frames = -1;            // -1: run until the script, the demo or the player ends it
  float fixedDt = 0;          // 0: 1/60 s when headless, real time in a window
  uint64_t seed = 1;
  std::string script;
  std::string record;
  std::string screenshot;
  std::string demoOut;        // where the demo writes its output
  bool demo = false;
  bool check = false;
  std::string prefs;          // empty: the user's data folder
  int windowWidth = 1280;
  int windowHeight = 720;
  bool offline = false;
  bool debug = false;
  bool verbose = false;       // the debug log's info lines on stderr too (they always go to the log file)
  bool help = false;
  bool version = false;
};

// The exact text of --help.
const char* HelpText();

// Parses argv; on a bad command line returns nothing and sets `error` to one line naming the option.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);
