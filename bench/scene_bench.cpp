// The shipped scenes as the game runs them: one headless frame of each (its update alone, as a
// headless run or a window with nothing to redraw pays), and opening a room: loading its file and
// drawing its first frame in software at 1280×720, which rasterises its pictures. A room opens at
// the end of the loading bar, so that is the frame the player sees freeze.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/game_registry.h"
#include "platform/device/headless_device_services.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/world_renderer.h"
#include "platform/testing/test_world.h"
#include "platform/world/engine_systems.h"
#include "platform/world/world.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

const char* const kScenes[] = {"0-Main Menu", "1-Selection", "LoadingScene", "2-Kitchen", "3-Bedroom",
                               "4-Lounge",    "5-Rooftop",   "6-yard",       "playground"};
const char* const kRooms[] = {"2-Kitchen", "3-Bedroom", "4-Lounge", "5-Rooftop", "6-yard", "playground"};

std::unique_ptr<TestWorld> LaterLaunch() {
  TestWorldOptions options;
  options.registerComponents = &RegisterGameComponents;
  auto tw = std::make_unique<TestWorld>(options);
  tw->device().SetScreenSize(kWidth, kHeight);
  // A launch after the first: the privacy note was read and consent was answered.
  tw->LoadScene("Splash");
  tw->StepSeconds(6);
  return tw;
}

void BM_SceneFrame(benchmark::State& state) {
  const char* scene = kScenes[state.range(0)];
  state.SetLabel(scene);
  std::unique_ptr<TestWorld> tw = LaterLaunch();
  if (!tw->LoadScene(scene)) {
    state.SkipWithError(tw->loadErrors().c_str());
    return;
  }
  tw->StepSeconds(2);  // entrances settle
  for (auto _ : state) tw->StepFrame();
}
BENCHMARK(BM_SceneFrame)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

void BM_OpenRoom(benchmark::State& state) {
  const char* room = kRooms[state.range(0)];
  state.SetLabel(room);
  std::unique_ptr<TestWorld> tw = LaterLaunch();
  // The engine systems keep the renderer last attached: all of them live until the end.
  std::vector<std::unique_ptr<OffscreenCanvas>> canvases;
  std::vector<std::unique_ptr<WorldRenderer>> renderers;
  for (auto _ : state) {
    // Each opening draws with a renderer of its own, so every picture is rasterised again.
    state.PauseTiming();
    canvases.push_back(std::make_unique<OffscreenCanvas>(kWidth, kHeight));
    OffscreenCanvas* canvas = canvases.back().get();
    renderers.push_back(std::make_unique<WorldRenderer>(*canvas));
    WorldRenderer* renderer = renderers.back().get();
    tw->systems().AttachRenderer(*renderer);
    state.ResumeTiming();
    if (!tw->LoadScene(room)) {
      state.SkipWithError(tw->loadErrors().c_str());
      return;
    }
    renderer->Render(tw->world());
    renderer->RenderOverlays(tw->world());
    canvas->Flush();
    state.PauseTiming();
    tw->LoadScene("0-Main Menu");  // the next opening starts from elsewhere, as the game's do
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenRoom)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
