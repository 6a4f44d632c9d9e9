// A scene file, opened as the game opens one, then played for a few frames with a tap and a drag.
// Input: the scene, optionally followed by files it includes as "scenes/fuzz/partN.json" (see
// fuzz_files.h). Includes of the shipped templates resolve against a copy of the shipped assets.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/game_registry.h"
#include "fuzz_files.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"

namespace {

TestWorld* g_world = nullptr;
std::string g_assets;

void Setup() {
  fuzz::QuietLog();
  g_assets = fuzz::ScratchFolder() + "/assets";
  fuzz::CopyAssets(g_assets, {"project.json", "scenes", "sprites", "sounds", "animations", "fonts"});
  TestWorldOptions options;
  options.assetsDir = g_assets;
  options.registerComponents = RegisterGameComponents;
  // Never freed: the fuzzer ends the process, and a world torn down by atexit would outlive SDL.
  g_world = new TestWorld(options);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> parts = fuzz::SplitParts(data, size);
  fuzz::WriteIncludedParts(g_assets, parts);
  ResetGameForNewRun();
  TestWorld& world = *g_world;
  if (world.world().scenes().LoadSceneFromString(parts[0], "Fuzz")) {
    world.StepFrames(2);
    world.Tap(ScreenPoint{640, 360});
    world.Drag(ScreenPoint{640, 360}, ScreenPoint{980, 200}, 0.2f);
    world.Drag(WorldPoint{0, 0}, WorldPoint{-3, 1}, 0.1f);
    world.StepFrames(2);
  }
  world.log().Clear();
  return 0;
}
