// The cost of drawing one frame of a shipped scene in software at 1280×720, as a window without a
// GPU and every screenshot draw it: the scene is opened, run for a second so its entrance
// animations settle, and then drawn again and again without updating.
//   DRAW_BENCH_SHOTS=FOLDER  saves each scene's picture there

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/game_registry.h"
#include "platform/device/headless_device_services.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/world_renderer.h"
#include "platform/testing/test_world.h"
#include "platform/world/engine_systems.h"
#include "platform/world/world.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct DrawnScene {
  const char* name;
  const char* scene;
  bool firstLaunch;  // the privacy and consent panels open over it
};

const DrawnScene kScenes[] = {
    {"main menu", "0-Main Menu", false},
    {"selection", "1-Selection", false},
    {"main menu, first launch", "0-Main Menu", true},
    {"playground", "playground", false},
};

TestWorldOptions GameOptions() {
  TestWorldOptions options;
  options.registerComponents = &RegisterGameComponents;
  return options;
}

// Opens the benchmark's scene in `tw`, as a launch after the first unless it is the first launch
// (the privacy note read and consent answered); false with the reason given to the benchmark.
bool OpenScene(benchmark::State& state, TestWorld& tw) {
  const DrawnScene& drawn = kScenes[state.range(0)];
  state.SetLabel(drawn.name);
  tw.device().SetScreenSize(kWidth, kHeight);
  if (!drawn.firstLaunch) {
    tw.LoadScene("Splash");
    tw.StepSeconds(6);
  }
  if (tw.LoadScene(drawn.scene)) return true;
  state.SkipWithError(tw.loadErrors().c_str());
  return false;
}

void BM_DrawScene(benchmark::State& state) {
  TestWorld tw(GameOptions());
  if (!OpenScene(state, tw)) return;
  OffscreenCanvas canvas(kWidth, kHeight);
  WorldRenderer renderer(canvas);
  tw.systems().AttachRenderer(renderer);
  tw.StepSeconds(1);
  renderer.Render(tw.world());  // textures made once, as the first frame makes them
  canvas.Flush();
  // DRAW_BENCH_SHOTS=folder saves what is drawn, to see that it is the scene.
  if (const char* folder = std::getenv("DRAW_BENCH_SHOTS"))
    canvas.SavePng(std::string(folder) + "/draw_bench_" + std::to_string(state.range(0)) + ".png", nullptr);
  for (auto _ : state) {
    renderer.Render(tw.world());
    canvas.Flush();
  }
}
BENCHMARK(BM_DrawScene)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// What a window pays for a frame whose picture did not change: recording the frame's draw list and
// comparing it with the one on screen, which finds nothing to draw.
void BM_UnchangedFrame(benchmark::State& state) {
  TestWorld tw(GameOptions());
  if (!OpenScene(state, tw)) return;
  OffscreenCanvas canvas(kWidth, kHeight);
  WorldRenderer renderer(canvas);
  renderer.SetKeepFrames(true);
  tw.systems().AttachRenderer(renderer);
  tw.StepSeconds(1);
  renderer.Render(tw.world());
  renderer.RenderOverlays(tw.world());
  renderer.DrawChanges(true);
  int drew = 0;
  for (auto _ : state) {
    renderer.Render(tw.world());
    renderer.RenderOverlays(tw.world());
    drew += renderer.DrawChanges(true);
  }
  if (drew) state.SkipWithError("an unchanged frame drew");
}
BENCHMARK(BM_UnchangedFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
