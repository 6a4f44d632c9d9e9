// playhouse: the command line, then the game loop. See --help.

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "app/game_registry.h"
#include "app/headless_game.h"
#include "platform/data/component_registry.h"
#include "platform/scene/content_check.h"
#include "platform/scene/scene_manager.h"
#include "platform/script/script_runner.h"
#include "platform/world/world.h"

namespace {

std::string AssetsDir(const CommandLine& cl) { return cl.assetsDir.empty() ? PLAYHOUSE_SOURCE_ASSETS : cl.assetsDir; }

int Check(const CommandLine& cl) {
  ComponentRegistry registry;
  RegisterGameComponents(registry);
  const std::vector<std::string> problems = CheckContent(AssetsDir(cl), registry);
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  if (problems.empty()) std::printf("check: %s is sound\n", AssetsDir(cl).c_str());
  return problems.empty() ? 0 : 1;
}

int RunScript(HeadlessGame& game, const std::string& file) {
  ScriptRunner runner(game);
  const ScriptResult result = runner.RunFile(file);
  if (!result.passed) {
    std::fprintf(stderr, "%s\n", result.failure.c_str());
    return 1;
  }
  std::printf("script: %s passed (%d commands)\n", file.c_str(), result.commandsRun);
  return 0;
}

int RunHeadless(const CommandLine& cl) {
  HeadlessGame game(cl);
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

  // Without a script or the demo, a headless run shows its first second unless told otherwise.
  const int frames = cl.frames >= 0 ? cl.frames : (cl.demo || !cl.script.empty() ? 0 : 60);
  for (int i = 0; i < frames; ++i) game.StepFrame();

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
  const auto cl = ParseCommandLine(argc, argv, error);
  if (!cl) {
    std::fprintf(stderr, "playhouse: %s\n", error.c_str());
    return 2;
  }
  if (cl->help) {
    std::fputs(HelpText(), stdout);
    return 0;
  }
  if (cl->check) return Check(*cl);
  if (!cl->record.empty()) {
    std::fprintf(stderr, "playhouse: --record writes live input from a window; this build has no window yet\n");
    return 2;
  }
  if (!cl->headless) std::fprintf(stderr, "playhouse: this build has no window yet; running headless\n");
  return RunHeadless(*cl);
}
