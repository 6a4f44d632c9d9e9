// The cost of the engine's own frame: one frame of a scene of N objects, each with a component
// that does a little work every Update, and the cost of loading a scene of N objects from JSON.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/data/component_registry.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

namespace {

// Turns its object a little every frame: stands for a typical per-frame component.
class Turner : public Component {
  PLAYHOUSE_COMPONENT(Turner)

 public:
  float degreesPerSecond = 30;
  void Fields(FieldVisitor& v) override {
    Component::Fields(v);
    v("degreesPerSecond", degreesPerSecond);
  }
  void Update() override { transform()->localRotation += degreesPerSecond * (1.0f / 60); }
};

// N objects in groups of ten under parents, so the walk sees depth as rooms do.
void BuildScene(Scene& scene, int n) {
  Transform* group = nullptr;
  for (int i = 0; i < n; ++i) {
    if (i % 10 == 0) group = scene.CreateGameObject("Group " + std::to_string(i / 10))->transform();
    GameObject* go = scene.CreateGameObject("Prop " + std::to_string(i), group);
    go->AddComponent<Turner>();
  }
}

void BM_Frame(benchmark::State& state) {
  World world;
  world.ReplaceActiveScene(std::make_unique<Scene>("bench"));
  BuildScene(world.activeScene(), static_cast<int>(state.range(0)));
  world.Frame(1.0f / 60);  // Start runs once, outside the measured frames
  for (auto _ : state) world.Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

std::string SceneJson(int n) {
  std::string json = R"({ "name": "bench", "objects": [)";
  for (int i = 0; i < n; ++i) {
    if (i) json += ',';
    json += R"({ "name": "Prop )" + std::to_string(i) + R"(", "position": [)" + std::to_string(i % 37) + ", " +
            std::to_string(i % 11) + R"(], "components": [ { "type": "Turner", "degreesPerSecond": 12.5 } ] })";
  }
  return json + "] }";
}

void BM_LoadScene(benchmark::State& state) {
  LogCapture quiet(true);
  World world;
  world.registry().Add<Turner>();
  const std::string json = SceneJson(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!world.scenes().LoadSceneFromString(json, "bench")) state.SkipWithError("the scene did not load");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadScene)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
