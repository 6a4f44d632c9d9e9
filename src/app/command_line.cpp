/*
 * Holds the help text and turns argv into a CommandLine in one pass from left to right. Options
 * with a value pull the next argument through a local lambda that advances the loop index; numeric
 * ones then go through ParseNumber, mostly followed by a range test. The first bad argument ends
 * the parse with an empty result and a message in `error`. A repeated option overwrites its
 * earlier value, and no option is checked against another.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

// The defaults quoted here are plain text. The seed and the window size repeat initial values of
// CommandLine, so a change there needs the same change here.
const char* HelpText() {
  return "usage: playhouse [--assets DIR] [--scene NAME|FILE] [--headless] [--frames N] [--fixed-dt S] [--seed N]\n"
         "                 [--script FILE] [--record FILE] [--screenshot FILE] [--demo] [--check] [--prefs FILE]\n"
         "                 [--window WxH] [--offline] [--debug] [--verbose] [--version]\n"
         "\n"
         "  --assets DIR       run on another copy of the content (default: the game's assets folder)\n"
         "  --scene NAME|FILE  open this scene (a catalogue name or a .json file) instead of the first one\n"
         "  --headless         no window and no sound device; frames run with a fixed time step\n"
         "  --frames N         stop after N frames\n"
         "  --fixed-dt S       seconds of each frame (default 1/60 when headless)\n"
         "  --seed N           seed of the random numbers (default 1)\n"
         "  --script FILE      play an input script; a failed expectation exits non-zero\n"
         "  --record FILE      write the player's input to FILE in the input-script format\n"
         "  --screenshot FILE  write a PNG of the last frame\n"
         "  --demo             play the built-in tour of the game\n"
         "  --demo-out DIR     where the demo writes its screenshots (default: build/demo)\n"
         "  --check            validate every scene and asset, print each problem, exit non-zero if any\n"
         "  --prefs FILE       keep the saved preferences in FILE (default: the user's data folder)\n"
         "  --window WxH       window (or headless screen) size in pixels (default 1280x720)\n"
         "  --offline          report the network as unreachable\n"
         "  --debug            show the debug overlay (colliders, the sprite under the pointer, frame time);\n"
         "                     in a window, F1 then hides and shows it and F5 reloads the open scene\n"
         "  --verbose          write the debug log to standard error too (it always goes to playhouse.log\n"
         "                     beside the preferences; warnings and errors always reach standard error)\n"
         "  --version          print the version and exit\n"
         "  --help             show this text\n";
}

namespace {

// A window larger than an 8K screen is a mistake, and its pictures would not fit in memory.
constexpr int kLargestWindowSide = 8192;
// 33,177,600 pixels. The side limit alone would let 8192x8192 through, about twice as many; with
// one side at 8192 the other may be at most 4050.
constexpr long long kLargestWindowPixels = 7680LL * 4320;

// Succeeds only when the whole text is one number, so "60x" and an empty text fail. `out` may be
// overwritten even then ("60x" stores 60), so a caller must discard it on failure, as
// ParseCommandLine does by returning nothing.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars for floats is missing from the web build's standard library.
    std::string s(text);
    char* end = nullptr;
    out = static_cast<T>(std::strtod(s.c_str(), &end));
    // strtod stops at the first character it cannot use: for "0.02s" `end` points at the s, short
    // of the end, and the text is refused.
    return !s.empty() && end == s.c_str() + s.size();
  } else {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars skips no spaces, takes no plus sign, and takes a minus only for signed types, so
    // "--seed -1" is an error. A number too large for the type sets `ec`.
    return ec == std::errc() && ptr == text.data() + text.size();
  }
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Advances i past the value, so the loop does not read it as an option. The next argument is
    // taken whatever it looks like: "--scene --demo" sets the scene to "--demo".
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    // Help and version only set flags here and the parse goes on, so "--help --bogus" is still an
    // error.
    if (arg == "--help" || arg == "-h") cl.help = true;
    else if (arg == "--headless") cl.headless = true;
    else if (arg == "--demo") cl.demo = true;
    else if (arg == "--check") cl.check = true;
    else if (arg == "--offline") cl.offline = true;
    else if (arg == "--debug") cl.debug = true;
    else if (arg == "--verbose") cl.verbose = true;
    else if (arg == "--version") cl.version = true;
    else if (arg == "--assets") { if (!value(v)) return std::nullopt; cl.assetsDir = v; }
    else if (arg == "--scene") { if (!value(v)) return std::nullopt; cl.scene = v; }
    else if (arg == "--script") { if (!value(v)) return std::nullopt; cl.script = v; }
    else if (arg == "--record") { if (!value(v)) return std::nullopt; cl.record = v; }
    else if (arg == "--screenshot") { if (!value(v)) return std::nullopt; cl.screenshot = v; }
    else if (arg == "--demo-out") { if (!value(v)) return std::nullopt; cl.demoOut = v; }
    else if (arg == "--prefs") { if (!value(v)) return std::nullopt; cl.prefs = v; }
    else if (arg == "--frames") {
      if (!value(v)) return std::nullopt;
      // Refusing negative counts keeps -1 in the field free to mean that the option was not given.
      // Zero is accepted.
      if (!ParseNumber(v, cl.frames) || cl.frames < 0) { error = "--frames expects a whole number of frames, found \"" + std::string(v) + "\""; return std::nullopt; }
    } else if (arg == "--fixed-dt") {
      if (!value(v)) return std::nullopt;
      // The range is written as a negated test so that NaN, which strtod accepts, fails too:
      // comparisons with it are false.
      if (!ParseNumber(v, cl.fixedDt) || !(cl.fixedDt > 0 && cl.fixedDt <= 1)) { error = "--fixed-dt expects seconds between 0 and 1, found \"" + std::string(v) + "\""; return std::nullopt; }
    } else if (arg == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, cl.seed)) { error = "--seed expects a whole number, found \"" + std::string(v) + "\""; return std::nullopt; }
    } else if (arg == "--window") {
      if (!value(v)) return std::nullopt;
      const size_t x = v.find('x');
      // Split at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because
      // "720x2" is not wholly a number. The parses come first, so the limits test numbers that
      // were really read. "8192x4320" passes both side limits but fails on the pixel total.
      if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), cl.windowWidth) ||
          !ParseNumber(v.substr(x + 1), cl.windowHeight) || cl.windowWidth < 64 || cl.windowHeight < 64 ||
          cl.windowWidth > kLargestWindowSide || cl.windowHeight > kLargestWindowSide ||
          static_cast<long long>(cl.windowWidth) * cl.windowHeight > kLargestWindowPixels) {
        // The screen's picture alone costs 4 bytes a pixel, and every full-screen texture as much.
        error = "--window expects WIDTHxHEIGHT in pixels (64 to " + std::to_string(kLargestWindowSide) +
                " a side, at most 7680x4320 in all), found \"" + std::string(v) + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + std::string(arg) + "\" (see --help)";
      return std::nullopt;
    }
  }
  // Reached only when each argument was accepted; `error` is then still as the caller passed it.
  return cl;
}
