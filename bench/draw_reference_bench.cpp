// The yardstick for BM_DrawScene: SDL alone drawing what the same frame draws, every texture
// copied at its own size (1:1) where the frame put it, with nothing of the engine around it. One
// frame of each scene is recorded as the window records it (draw_list.h), then replayed with plain
// SDL calls again and again in software at 1280×720. scripts/bench divides BM_DrawScene by it.
//   DRAW_REFERENCE_LIST=1  prints each scene's recorded calls (which copies are stretched)

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/game_registry.h"
#include "platform/device/headless_device_services.h"
#include "platform/render/draw_list.h"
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
  bool firstLaunch;
};
// The same scenes, in the same order, as BM_DrawScene.
const DrawnScene kScenes[] = {
    {"main menu", "0-Main Menu", false},
    {"selection", "1-Selection", false},
    {"main menu, first launch", "0-Main Menu", true},
    {"playground", "playground", false},
};

// What the frame's copies draw, each at its source's size; fills, outlines and triangles as they
// are (their cost is SDL's either way).
void DrawOneToOne(SDL_Renderer* renderer, const DrawList& list) {
  for (const DrawList::Command& c : list.commands()) {
    SDL_RenderSetClipRect(renderer, c.clipped ? &c.clip : nullptr);
    switch (c.op) {
      case DrawList::Command::Op::Clear:
        SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        SDL_RenderClear(renderer);
        break;
      case DrawList::Command::Op::FillRect:
        SDL_SetRenderDrawBlendMode(renderer, c.blend);
        SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        SDL_RenderFillRectF(renderer, &c.target);
        break;
      case DrawList::Command::Op::Outline:
        SDL_SetRenderDrawBlendMode(renderer, c.blend);
        SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        SDL_RenderDrawRectF(renderer, &c.target);
        break;
      case DrawList::Command::Op::Copy:
      case DrawList::Command::Op::CopyEx: {
        SDL_Rect source = c.source;
        if (source.w == 0) SDL_QueryTexture(c.texture, nullptr, nullptr, &source.w, &source.h);
        const SDL_Rect target{static_cast<int>(std::lround(c.target.x)), static_cast<int>(std::lround(c.target.y)),
                              source.w, source.h};
        // Blended as the frame blends it: an opaque texture only when faded.
        const bool blend = !IsMarkedOpaque(c.texture) || c.colour.a < 255;
        SDL_SetTextureBlendMode(c.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
        SDL_SetTextureAlphaMod(c.texture, c.colour.a);
        SDL_RenderCopy(renderer, c.texture, &source, &target);
        break;
      }
      case DrawList::Command::Op::Geometry:
        if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(renderer, c.blend);
        SDL_RenderGeometry(renderer, c.texture, list.vertices().data() + c.firstVertex, static_cast<int>(c.vertexCount),
                           c.indexCount ? list.indices().data() + c.firstIndex : nullptr,
                           static_cast<int>(c.indexCount));
        break;
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void BM_DrawReference(benchmark::State& state) {
  const DrawnScene& drawn = kScenes[state.range(0)];
  state.SetLabel(drawn.name);
  TestWorldOptions options;
  options.registerComponents = &RegisterGameComponents;
  TestWorld tw(options);
  tw.device().SetScreenSize(kWidth, kHeight);
  if (!drawn.firstLaunch) {
    tw.LoadScene("Splash");
    tw.StepSeconds(6);
  }
  if (!tw.LoadScene(drawn.scene)) {
    state.SkipWithError(tw.loadErrors().c_str());
    return;
  }
  OffscreenCanvas canvas(kWidth, kHeight);
  WorldRenderer renderer(canvas);
  renderer.SetKeepFrames(true);
  tw.systems().AttachRenderer(renderer);
  tw.StepSeconds(1);            // as BM_DrawScene: entrances settled
  renderer.Render(tw.world());  // what BM_DrawScene times: no screen overlays
  renderer.DrawChanges(true);
  const DrawList& frame = renderer.shownFrame();
  int copies = 0, stretched = 0;
  for (const DrawList::Command& c : frame.commands()) {
    if (c.op != DrawList::Command::Op::Copy && c.op != DrawList::Command::Op::CopyEx) continue;
    ++copies;
    stretched += c.stretched;
  }
  if (std::getenv("DRAW_REFERENCE_LIST"))
    for (const DrawList::Command& c : frame.commands())
      std::fprintf(stderr, "%s op %d tex %p src %d,%d %dx%d -> %.1f,%.1f %.1fx%.1f%s%s a%d\n", drawn.name,
                   static_cast<int>(c.op), static_cast<void*>(c.texture), c.source.x, c.source.y, c.source.w,
                   c.source.h, c.target.x, c.target.y, c.target.w, c.target.h, c.stretched ? " stretched" : "",
                   c.clipped ? " clipped" : "", c.colour.a);
  for (auto _ : state) {
    DrawOneToOne(canvas.renderer(), frame);
    canvas.Flush();
  }
  state.counters["copies"] = copies;
  state.counters["stretched_copies"] = stretched;
}
BENCHMARK(BM_DrawReference)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
