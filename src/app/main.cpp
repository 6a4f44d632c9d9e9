// playhouse: the command line, then the game loop. See --help.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>

#include "app/assets_folder.h"
#include "app/command_line.h"
#include "app/game_log.h"
#include "app/game_registry.h"
#include "app/headless_game.h"
#include "app/windowed_game.h"
#include "platform/assets/asset_decoders.h"
#include "platform/assets/asset_store.h"
#include "platform/data/component_registry.h"
#include "platform/log/debug_log.h"
#include "platform/scene/content_check.h"
#include "platform/scene/scene_manager.h"
#include "platform/script/script_parser.h"
#include "platform/script/script_runner.h"
#include "platform/world/platform_registry.h"
#include "platform/world/world.h"

namespace {

// main has found the folder by now (see FindAssetsFolder).
const std::string& AssetsDir(const CommandLine& cl) { return cl.assetsDir; }

int Check(const CommandLine& cl) {
  ComponentRegistry registry;
  RegisterPlatformComponents(registry);
  RegisterGameComponents(registry);
  // The real decoders, so a picture, sound or clip that does not decode is a problem too.
  AssetStore store(AssetsDir(cl));
  InstallAssetDecoders(store, PictureCheck::Decode);
  std::vector<std::string> problems = CheckContent(store, registry);
  // The shipped input scripts (the demo tour) must parse too.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(AssetsDir(cl) + "/demo", ec)) {
    if (entry.path().extension() != ".txt") continue;
    const ScriptParseResult parsed = ScriptParser::ParseFile(entry.path().string());
    problems.insert(problems.end(), parsed.errors.begin(), parsed.errors.end());
  }
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  if (problems.empty()) std::printf("check: %s is sound\n", AssetsDir(cl).c_str());
  return problems.empty() ? 0 : 1;
}

int RunScript(ScriptDriver& game, const std::string& file) {
  ScriptRunner runner(game);
  const ScriptResult result = runner.RunFile(file);
  if (!result.passed) {
    std::fprintf(stderr, "%s\n", result.failure.c_str());
    return 1;
  }
  std::printf("script: %s passed (%d commands)\n", file.c_str(), result.commandsRun);
  return 0;
}

// Opens the first scene, plays the demo and the script, then the asked frames and screenshot.
// In a window without a script the player plays until closing it.
template <class Game>
int Play(Game& game, const CommandLine& cl) {
  constexpr bool interactive = std::is_same_v<Game, WindowedGame>;
  std::string errors;
  const bool opened = cl.scene.empty() ? game.world().scenes().LoadSceneNow(0) : game.LoadScene(cl.scene, errors);
  if (!opened) {
    if (errors.empty())
      for (const std::string& e : game.world().scenes().lastErrors()) errors += e + "\n";
    std::fprintf(stderr, "playhouse: the scene could not be opened:\n%s\n", errors.c_str());
    return 1;
  }

  int status = 0;
  if (cl.demo) {
    const std::string out = cl.demoOut.empty() ? "build/demo" : cl.demoOut;
    game.SetScreenshotFolder(out);
    status = RunScript(game, AssetsDir(cl) + "/demo/tour.txt");
    if (status == 0) std::printf("demo: screenshots are in %s\n", std::filesystem::absolute(out).string().c_str());
  }
  if (status == 0 && !cl.script.empty()) status = RunScript(game, cl.script);

  const bool scripted = cl.demo || !cl.script.empty();
  if constexpr (interactive) {
    if (!scripted) status = game.Run();
  }
  if (!interactive || scripted) {
    // Without a script or the demo, a headless run shows its first second unless told otherwise.
    const int frames = cl.frames >= 0 ? cl.frames : (scripted ? 0 : 60);
    for (int i = 0; i < frames; ++i) game.StepFrame();
  }

  if (!cl.screenshot.empty()) {
    std::string error;
    if (!game.Screenshot(cl.screenshot, error)) {
      std::fprintf(stderr, "playhouse: screenshot %s: %s\n", cl.screenshot.c_str(), error.c_str());
      status = status ? status : 1;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto cl = ParseCommandLine(argc, argv, error);
  if (!cl) {
    std::fprintf(stderr, "playhouse: %s\n", error.c_str());
    return 2;
  }
  if (cl->help) {
    std::fputs(HelpText(), stdout);
    return 0;
  }
  if (cl->version) {
    std::printf("playhouse %s\n", PLAYHOUSE_VERSION);
    return 0;
  }
  StartGameLog(*cl);
  const AssetsSearch search = ThisExecutablesAssetsSearch(cl->assetsDir);
  const std::optional<std::string> assets = FindAssetsFolder(search);
  if (!assets) {
    Debug::LogError(MissingAssetsMessage(search));
    return 1;
  }
  cl->assetsDir = *assets;
  Debug::Log(std::string("Playhouse ") + PLAYHOUSE_VERSION + ": assets in " + *assets + ", log in " +
             (Debug::LogFilePath().empty() ? std::string("no file") : Debug::LogFilePath()));
  if (cl->check) return Check(*cl);
  if (!cl->headless) {
#ifdef __EMSCRIPTEN__
    // The page's loop runs the game after main has returned: it lives on the heap, for good.
    WindowedGame& game = *new WindowedGame(*cl);
#else
    WindowedGame game(*cl);
#endif
    std::string why;
    if (game.Open(&why)) return Play(game, *cl);
    std::fprintf(stderr, "playhouse: %s; running headless\n", why.c_str());
  }
  if (!cl->record.empty()) {
    std::fprintf(stderr, "playhouse: --record writes live input from a window, and there is none\n");
    return 2;
  }
  HeadlessGame game(*cl);
  return Play(game, *cl);
}
