// playhouse_stress: random play of the shipped scenes, headless, as fast as the frames allow.
// Prints the events played per scene and in all, and events per second; on the first failure
// prints the seed and writes the input script that replays it, and exits 1.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stress/stress_run.h"

namespace {

// The defaults in brackets are plain text; the values in force are the initialisers in
// StressOptions, so a change to one needs the same change here.
const char* kUsage =
    "usage: playhouse_stress [--seed N] [--events N] [--seconds S] [--scene NAME]... [--gestures N]\n"
    "                        [--touch-hz HZ] [--out DIR] [--stall-seconds S] [--max-rss-mb MB] [--keep-going]\n"
    "  --seed N           the run's seed (1); each visit of a scene takes a seed of its own from it\n"
    "  --events N         input events to play in all (100000; 0: no limit, then --seconds bounds it)\n"
    "  --seconds S        stop after S seconds of wall time (no limit)\n"
    "  --scene NAME       a catalogue scene to play, again for more (every shipped scene)\n"
    "  --gestures N       gestures per visit before the scene is opened afresh (150)\n"
    "  --touch-hz HZ      finger reports per second while it moves (120, a phone's touch panel)\n"
    "  --out DIR          where a failing visit's replay script is written (.)\n"
    "  --stall-seconds S  a frame slower than S seconds is a failure (5; 0: off)\n"
    "  --max-rss-mb MB    a resident size over MB is a failure (off)\n"
    "  --keep-going       report a failing visit and go on with the next (stop at the first)\n"
    "  --verbose          a line per visit, and the game's log on standard error\n";

// The whole text must be one number of zero or more: "1e5" gives 100000, while "", "10x" and "-1"
// are refused. `out` is written even on refusal, so look at the result first.
bool Number(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && out >= 0;
}

}  // namespace

// Exit status: 0 for a passed run or --help, 1 when a visit failed, 2 for a bad command line.
int main(int argc, char** argv) {
  StressOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // These two take no value, so they must be handled before the step below that consumes the
    // next argument.
    if (arg == "--verbose" || arg == "--keep-going") {
      (arg == "--verbose" ? options.verbose : options.keepGoing) = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "playhouse_stress: %s needs a value\n%s", arg.c_str(), kUsage);
      return 2;
    }
    const char* value = argv[++i];
    double n = 0;
    // Worked out for every value but checked only after --scene and --out, which take any text, so
    // a folder named "5" or "run-a" is accepted.
    const bool isNumber = Number(value, n);
    if (arg == "--scene") {
      options.scenes.push_back(value);
    } else if (arg == "--out") {
      options.failureFolder = value;
    } else if (!isNumber) {
      std::fprintf(stderr, "playhouse_stress: %s takes a number, got \"%s\"\n%s", arg.c_str(), value, kUsage);
      return 2;
    } else if (arg == "--seed") {
      options.seed = static_cast<uint64_t>(n);
    } else if (arg == "--events") {
      options.events = static_cast<long long>(n);
    } else if (arg == "--seconds") {
      options.seconds = n;
    } else if (arg == "--gestures" && n >= 1) {
      // At least 1, because a visit without gestures plays no input and the run would get no
      // nearer to its --events target.
      options.gesturesPerVisit = static_cast<int>(n);
    } else if (arg == "--touch-hz" && n >= 1) {
      options.touchHz = static_cast<float>(n);
    } else if (arg == "--stall-seconds") {
      options.stallSeconds = n;
    } else if (arg == "--max-rss-mb") {
      options.maxResidentMb = static_cast<long>(n);
    } else {
      std::fprintf(stderr, "playhouse_stress: unknown option %s\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }
  // Tested after the loop because the two options may come in either order, and on the stored
  // values: "--events 0.5" has been cut to 0 and is caught here too. With both at 0, RunStress has
  // no limit to stop at.
  if (options.events == 0 && options.seconds == 0) {
    std::fprintf(stderr, "playhouse_stress: --events 0 needs --seconds, or it never ends\n");
    return 2;
  }

  const StressReport report = RunStress(options);
  // One row per requested entry, so a scene named twice has two rows, and one the run never
  // reached shows zeros.
  for (const SceneFigures& f : report.scenes)
    std::printf("%-14s %6lld visits %8lld gestures %8lld drops %10lld events %10lld frames\n", f.scene.c_str(), f.visits,
                f.gestures, f.drops, f.events, f.frames);
  std::printf("all: %lld events, %lld gestures, %lld drops, %lld frames in %.1f s: %.0f events/s, %.0f frames/s; "
              "longest frame %.3f s, peak resident %ld MB; seed %llu: %zu failures\n",
              report.events, report.gestures, report.drops, report.frames, report.seconds,
              report.seconds > 0 ? static_cast<double>(report.events) / report.seconds : 0.0,
              report.seconds > 0 ? static_cast<double>(report.frames) / report.seconds : 0.0,
              report.longestFrameSeconds, report.peakResidentMb, static_cast<unsigned long long>(options.seed),
              report.failures.size());
  // A single failed visit clears `passed` for good, so a --keep-going run still exits 1 when later
  // visits succeed.
  if (report.passed) return 0;
  // Standard output may be buffered when redirected; flushing it first keeps the figures ahead of
  // the failures if both streams go to one place.
  std::fflush(stdout);
  for (const std::string& failure : report.failures) std::fprintf(stderr, "%s\n", failure.c_str());
  return 1;
}
