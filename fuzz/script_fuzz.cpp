// An input script, read as `--script` reads one and checked against the game's types before it
// runs; a script that plays for at most a few seconds is then played on the playground.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/game_registry.h"
#include "fuzz_files.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/scene_manager.h"
#include "platform/script/engine_expectations.h"
#include "platform/script/script_check.h"
#include "platform/script/script_parser.h"
#include "platform/script/script_runner.h"
#include "platform/script/virtual_pointer.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"

namespace {

// A script that loads a scene it cannot open fails quietly here: every fuzzed scene name would
// otherwise print the loader's errors.
class QuietWorld : public TestWorld {
 public:
  using TestWorld::TestWorld;
  bool LoadScene(const std::string& nameOrFile, std::string& errors) override {
    if (world().scenes().LoadSceneNow(nameOrFile)) return true;
    errors = "the scene did not open";
    return false;
  }
};

QuietWorld* g_world = nullptr;

// Frames the script asks for, counted without running it (scene loads and expects take none).
long long FramesOf(const Script& script, float frameSeconds) {
  long long frames = 0;
  for (const ScriptCommand& c : script.commands) {
    switch (c.kind) {
      case ScriptCommandKind::Wait:
      case ScriptCommandKind::Drag:
      case ScriptCommandKind::DragObject: frames += FramesFor(c.seconds, frameSeconds) + 2; break;
      case ScriptCommandKind::WaitFrames: frames += c.count; break;
      default: frames += 2; break;
    }
  }
  return frames;
}

// About five seconds of play: enough for every command to act, few enough to keep the fuzzer fast.
constexpr long long kMostFrames = 300;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  fuzz::QuietLog();
  TestWorldOptions options;
  options.assetsDir = fuzz::ShippedAssets();  // read only: a script writes only screenshots
  options.registerComponents = RegisterGameComponents;
  g_world = new QuietWorld(options);
  RegisterEngineExpectations();  // so long scripts are checked against every property a run knows
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ScriptParseResult parsed = ScriptParser::Parse(text, "fuzz.txt");
  if (!parsed.ok()) {
    for (const std::string& e : parsed.errors)
      if (e.rfind("fuzz.txt:", 0) != 0) fuzz::Fail("a parse error does not name the file and line", e);
    return 0;
  }
  if (FramesOf(parsed.script, g_world->frameSeconds()) > kMostFrames) {
    PreparedScript prepared;
    PrepareScript(parsed.script, g_world->world().registry(), g_world->world().assets(), prepared);
    return 0;
  }
  ResetGameForNewRun();
  if (!g_world->world().scenes().LoadSceneNow("playground")) fuzz::Fail("the playground does not open");
  ScriptRunner runner(*g_world);
  const ScriptResult result = runner.Run(parsed.script);
  if (!result.passed && result.failure.empty()) fuzz::Fail("a failed script says nothing");
  g_world->log().Clear();
  return 0;
}
