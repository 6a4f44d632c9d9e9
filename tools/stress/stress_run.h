#pragma once
// Random play at scale: a child's hands (ChildPlayer) on every scene asked for, visit after visit,
// each visit a new run of the game on a fresh headless world. After every settled drop in a room
// nothing is lost (play_invariants::Lost); after every gesture the log has no error line, tweens,
// routines and objects stay bounded and memory stays under its cap. The first failure stops the
// run with the seed that plays it again and the input script that replays the visit.

#include <cstdint>
#include <string>
#include <vector>

struct StressOptions {
  uint64_t seed = 1;
  long long events = 100000;  // input events to feed in all; the run stops at the first visit past it
  double seconds = 0;         // and/or after this much wall time (0: no limit)
  std::vector<std::string> scenes;  // catalogue names; empty: every shipped scene
  int gesturesPerVisit = 150;
  float touchHz = 120;        // finger reports per second while it moves
  std::string failureFolder = ".";  // where a failing visit's replay script is written
  // 0 switches a check off. A frame slower than stallSeconds counts as a stall (a hang would
  // never end it; this catches the loop crawling). Generous, for the sanitizers on a busy machine.
  double stallSeconds = 5;
  long maxResidentMb = 0;
  bool verbose = false;
  bool keepGoing = false;  // a failing visit is reported and the run goes on with the next one
};

struct SceneFigures {
  std::string scene;
  long long visits = 0, gestures = 0, drops = 0, events = 0, frames = 0;
};

struct StressReport {
  bool passed = true;
  std::string failure;     // what broke last, where, with the seed
  std::string replayFile;  // the input script of that visit, when one was written
  std::vector<std::string> failures;  // every failure with its replay script (one without keepGoing)
  std::vector<SceneFigures> scenes;
  long long events = 0, frames = 0, gestures = 0, drops = 0;
  double seconds = 0;
  double longestFrameSeconds = 0;
  long peakResidentMb = 0;
};

// The shipped scenes: the splash, the menus, the selection, the five rooms and the playground.
std::vector<std::string> ShippedScenes();

StressReport RunStress(const StressOptions& options);
