// The cost of a room frame while the player drags: N interactables (each with a SortOrderScript, a
// box collider and a sprite) standing on a floor, the room's singletons, and one of them held by a
// finger that moves every frame back and forth over the others. Also counts the heap allocations
// of the measured frames, which must be none.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/game_registry.h"
#include "core/item_mover.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/testing/test_world.h"

// Counts operator new while g_countAllocations is set. The replacement covers the whole bench
// program; outside the counted window it only forwards to malloc.
namespace {
std::atomic<bool> g_countAllocations{false};
std::atomic<size_t> g_allocations{0};

void* CountedAllocate(std::size_t size) {
  if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFloorY = -3.8f;

// A room 26 units wide: the singletons, a floor, and `n` props in rows of 20 standing on it (the
// rows 0.4 apart in depth, so the depth rule and the ground sort have work).
std::string RoomJson(int n) {
  std::string props;
  for (int i = 0; i < n; ++i) {
    const float x = -11.4f + 1.2f * static_cast<float>(i % 20);
    const float y = kFloorY + 0.4f * static_cast<float>((i / 20) % 4) - 0.4f;
    const std::string name = "Prop " + std::to_string(i);
    props += R"(,{ "name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
             R"(], "components": [
        { "type": "Interactable", "isOnGround": true, "initSortingLayer": "Default_Layer" },
        { "type": "SortOrderScript" },
        { "type": "BoxCollider2D", "size": [1, 1], "offset": [0, 0.5] },
        { "type": "SpriteRenderer", "sprite": "sprites/rooms/sandbox/crate.svg", "sortingLayerName": "Default_Layer" } ] })";
  }
  std::string ground;
  for (int i = 0; i < n; ++i) ground += (i ? ", \"Prop " : "\"Prop ") + std::to_string(i) + "\"";
  return R"({ "name": "interaction bench", "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "orthographicSize": 5 }, { "type": "CameraController" },
                      { "type": "SortOrderManager", "arrayOfInteractableObjects": [)" +
         ground + R"(] } ] },
    { "name": "Background", "scale": [26, 10],
      "components": [ { "type": "SpriteRenderer", "sprite": "sprites/rooms/sandbox/wall.svg", "sortingOrder": -100 } ] },
    { "name": "Hub", "components": [ { "type": "MainScript", "bgTransform": "Background" }, { "type": "ItemMover" },
                                    { "type": "EnableDisableItems" } ] },
    { "name": "SoundManager",
      "components": [ { "type": "SoundManager", "effectSource": "SoundManager/Effects", "loopSource": "SoundManager/Loop" } ],
      "children": [ { "name": "Effects", "components": [ { "type": "AudioSource", "playOnAwake": false } ] },
                    { "name": "Loop", "components": [ { "type": "AudioSource", "loop": true, "playOnAwake": false } ] } ] },
    { "name": "Floor", "tag": "Ground", "position": [0, -3.8],
      "components": [ { "type": "BoxCollider2D", "size": [26, 1.2], "offset": [0, -0.3] } ] },
    { "name": "EventSystem", "components": [ { "type": "EventSystem" } ] },
    { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ] })" +
         props + "] }";
}

// Opens the room in `tw` and runs its first frames (Start, the first depth sorts).
bool OpenRoom(TestWorld& tw, benchmark::State& state) {
  if (!tw.LoadSceneJson(RoomJson(static_cast<int>(state.range(0))), "interaction bench")) {
    state.SkipWithError("the room did not load");
    return false;
  }
  tw.StepFrames(3);
  return true;
}

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

// Runs `frame` 120 times to warm every buffer, then once per iteration with allocations counted.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame&& frame) {
  for (int i = 0; i < 120; ++i) frame();
  g_allocations = 0;
  g_countAllocations = true;
  for (auto _ : state) frame();
  g_countAllocations = false;
  const size_t allocations = g_allocations.load();
  state.counters["allocs"] = static_cast<double>(allocations);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  if (allocations != 0) state.SkipWithError("the measured frames allocated");
}

// The reference: the same room with nobody touching it.
void BM_InteractionIdleFrame(benchmark::State& state) {
  TestWorld tw(GameOptions());
  if (!OpenRoom(tw, state)) return;
  MeasureFrames(state, [&] { tw.StepFrames(1); });
}
BENCHMARK(BM_InteractionIdleFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_InteractionDragFrame(benchmark::State& state) {
  TestWorld tw(GameOptions());
  if (!OpenRoom(tw, state)) return;

  // Take a prop of the front rows by its middle.
  tw.FingerDown(WorldPoint{-0.6f, kFloorY + 0.1f});
  tw.StepFrames(2);
  GameObject* held = ItemMover::selectedItem.Get();
  if (!held) {
    state.SkipWithError("no prop was lifted");
    return;
  }

  // The finger sweeps over the props, 8 units left and right, 0.05 units a frame.
  float x = -0.6f;
  float dx = 0.05f;
  MeasureFrames(state, [&] {
    x += dx;
    if (x > 8 || x < -8) dx = -dx;
    tw.FingerMoveTo(WorldPoint{x, kFloorY + 0.4f});
    tw.StepFrames(1);
  });
  if (ItemMover::selectedItem.Get() != held) state.SkipWithError("the drag ended during the measured frames");
}
BENCHMARK(BM_InteractionDragFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
