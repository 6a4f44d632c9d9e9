// A scene file, opened as the game opens one, then played for a few frames with a tap and a drag.
// Input: the scene, optionally followed by files it includes as "scenes/fuzz/partN.json" (see
// fuzz_files.h). Includes of the shipped templates resolve against a copy of the shipped assets.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "fuzz_files.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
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

// Where the things a finger can reach are: the world positions of objects with a collider, in
// hierarchy order. Copied out, since a tap may destroy them.
void CollectTouchables(Transform* t, std::vector<Vec2>& out) {
  if (out.size() >= 256 || !t) return;
  GameObject* go = t->gameObject();
  if (go && go->GetComponent<Collider2D>()) {
    const Vec3 p = t->position();
    out.push_back({p.x, p.y});
  }
  for (Transform* child : t->children()) CollectTouchables(child, out);
}

// Picks the same places for the same input, so a crash replays.
uint32_t Hash(const uint8_t* data, size_t size) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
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
  const bool opened = world.world().scenes().LoadSceneFromString(parts[0], "Fuzz");
  // Replaying one input by hand: say why it did not open.
  if (!opened && std::getenv("PLAYHOUSE_FUZZ_VERBOSE"))
    for (const std::string& e : world.world().scenes().lastErrors()) std::fprintf(stderr, "%s\n", e.c_str());
  if (opened) {
    world.StepFrames(2);
    world.Tap(ScreenPoint{640, 360});
    world.Drag(ScreenPoint{640, 360}, ScreenPoint{980, 200}, 0.2f);
    // A tap on one thing and a drag of another onto a third, as a child plays.
    std::vector<Vec2> touchables;
    for (Transform* root : world.world().activeScene().rootTransforms()) CollectTouchables(root, touchables);
    if (!touchables.empty()) {
      const uint32_t h = Hash(data, size);
      const Vec2 a = touchables[h % touchables.size()];
      const Vec2 b = touchables[(h >> 8) % touchables.size()];
      const Vec2 c = touchables[(h >> 16) % touchables.size()];
      if (std::getenv("PLAYHOUSE_FUZZ_VERBOSE"))
        std::fprintf(stderr, "%zu touchables; tap (%g, %g), drag (%g, %g) to (%g, %g)\n", touchables.size(), a.x, a.y,
                     b.x, b.y, c.x, c.y);
      world.Tap(WorldPoint{a.x, a.y});
      world.Drag(WorldPoint{b.x, b.y}, WorldPoint{c.x, c.y}, 0.3f);
    }
    world.StepFrames(30);
  }
  world.log().Clear();
  return 0;
}
