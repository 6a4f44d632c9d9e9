// The loading screen into each room, frame by frame, as the player sees it: a later launch's
// world drawing every frame in software at 1280×720 the way a window without a GPU does (each
// frame recorded and only what changed drawn, a scene's hidden pictures made after its first
// frame, the loading screen's pictures made once the first screen is up), with a renderer of its
// own. It starts on the main menu, a second after it opened, where Play asks for the loading
// screen, and runs to the room's tenth frame, a frame every 60th of a second at most. The figure
// that matters is the longest frame, "longest_ms": a room must open without a freeze. The
// benchmark's own time is the whole transition, which the loading bar's length dominates.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "app/game_registry.h"
#include "platform/device/headless_device_services.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/world_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/world/engine_systems.h"
#include "platform/world/world.h"
#include "shell/loading_scene.h"
#include "shell/scene_names.h"

namespace {

// The CPU this thread has used: on a shared machine a frame's wall time also counts the time the
// thread waited for a core, which this leaves out.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kRoomFrames = 10;                     // frames of the room measured after it opened
constexpr std::chrono::microseconds kFrame{16667};  // a 60 Hz display
constexpr int kMostLoadingFrames = 600;             // ten seconds: a bar that never fills ends the run

struct RoomNumber {
  const char* name;
  int number;  // LoadingScene::SceneNumber
};
const RoomNumber kRooms[] = {{"2-Kitchen", 2}, {"3-Bedroom", 3}, {"4-Lounge", 4}, {"5-Rooftop", 5}, {"6-yard", 6}};

void BM_RoomTransition(benchmark::State& state) {
  const RoomNumber& room = kRooms[state.range(0)];
  state.SetLabel(room.name);
  TestWorldOptions options;
  options.registerComponents = &RegisterGameComponents;
  TestWorld tw(options);
  tw.device().SetScreenSize(kWidth, kHeight);
  tw.LoadScene("Splash");
  tw.StepSeconds(6);  // a launch after the first: the privacy note read, consent answered

  std::vector<std::unique_ptr<OffscreenCanvas>> canvases;  // kept: the systems hold the last renderer
  std::vector<std::unique_ptr<WorldRenderer>> renderers;
  double longest = 0, longestCpu = 0, switchFrame = 0, firstRoomFrame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    canvases.push_back(std::make_unique<OffscreenCanvas>(kWidth, kHeight));
    OffscreenCanvas& canvas = *canvases.back();
    renderers.push_back(std::make_unique<WorldRenderer>(canvas));
    WorldRenderer& renderer = *renderers.back();
    renderer.SetKeepFrames(true);
    renderer.SetProgressivePreload(true);
    tw.systems().AttachRenderer(renderer);
    tw.world().SetRenderer(&renderer);
    tw.LoadScene(scene_names::MainMenu);
    tw.StepFrame();
    renderer.DrawChanges(true);
    renderer.PrepareScene(tw.world(), scene_names::Loading);  // as the window does after its first present
    for (int i = 0; i < 60; ++i) {
      tw.StepFrame();
      renderer.DrawChanges(true);
    }
    LoadingScene::LoadScene(room.number);  // what Play asks for, at the end of the next frame
    state.ResumeTiming();

    int loadingFrames = 0, roomFrames = 0;
    while (roomFrames < kRoomFrames && loadingFrames < kMostLoadingFrames) {
      const bool inRoom = tw.world().scenes().activeSceneName() == room.name;
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadCpuMs();
      tw.StepFrame();
      renderer.DrawChanges(true);
      canvas.Flush();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      longest = std::max(longest, ms);
      longestCpu = std::max(longestCpu, ThreadCpuMs() - cpuStart);
      if (std::getenv("TRANSITION_BENCH_FRAMES") && ms > 10)
        std::fprintf(stderr, "%s frame %d: %.1f ms\n", inRoom ? "room" : "loading", inRoom ? roomFrames : loadingFrames,
                     ms);
      // The frame at whose end the room is built, and the room's first drawn frame.
      if (!inRoom && tw.world().scenes().activeSceneName() == room.name) switchFrame = std::max(switchFrame, ms);
      if (inRoom && roomFrames++ == 0) firstRoomFrame = std::max(firstRoomFrame, ms);
      if (!inRoom) ++loadingFrames;
      // Frames come at the display's rate, as in the window: the worker has the loading bar's
      // real seconds to make the room's pictures, not however fast these frames happen to run.
      std::this_thread::sleep_until(start + kFrame);
    }
    state.PauseTiming();
    tw.world().SetRenderer(nullptr);
    if (roomFrames < kRoomFrames) {
      state.SkipWithError("the room did not open from the loading screen");
      return;
    }
    state.ResumeTiming();
  }
  // The worst of the iterations: one freeze in three openings is still a freeze.
  state.counters["longest_ms"] = longest;
  state.counters["longest_cpu_ms"] = longestCpu;
  state.counters["switch_frame_ms"] = switchFrame;
  state.counters["first_room_frame_ms"] = firstRoomFrame;
}
BENCHMARK(BM_RoomTransition)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
