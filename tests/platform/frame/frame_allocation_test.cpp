// A running room must not touch the heap frame after frame: every per-frame path of the loop
// (input, Start/Update walks, routines, delayed calls, tweens, events, preferences, destroys and
// the scene-load check) is exercised here with an allocation counter around the frames.

#include <gtest/gtest.h>

#include <string>

#include "platform/input/input.h"
#include "platform/input/screen_mapping.h"
#include "platform/object/event.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/prefs/preferences.h"
#include "platform/time/routine.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/world/world.h"
#include "support/allocation_counter.h"

namespace {

Event<int> g_tick;

// A busy prop: moves every frame, waits in a routine, calls itself back by name, listens to an
// event and writes an unchanged preference.
class BusyProp : public Component {
  PLAYHOUSE_COMPONENT(BusyProp)

 public:
  int ticks = 0;
  int blinks = 0;
  int heard = 0;

  void Methods(MethodVisitor& v) override { v("Blink", this, &BusyProp::Blink); }
  void Start() override {
    g_tick.Add(this, &BusyProp::Hear);
    StartCoroutine(Wander());
    Invoke("Blink", 0.1f);
    DOScale(transform(), 2.0f, 1000.0f);  // a tween that outlives the test
  }
  void Update() override {
    transform()->localPosition.x += 0.001f;
    World::Current().prefs().SetInt("prop state", 1);
  }

 private:
  void Blink() {
    ++blinks;
    Invoke("Blink", 0.1f);
  }
  void Hear(int) { ++heard; }
  Routine Wander() {
    for (;;) {
      co_await WaitSeconds(0.05f);
      ++ticks;
      co_await NextFrame();
      co_await WaitRealSeconds(0.02f);
    }
  }
};

TEST(FrameAllocationTest, ARunningSceneFrameAllocatesNothing) {
  World world;
  world.ReplaceActiveScene(std::make_unique<Scene>("busy room"));
  Scene& scene = world.activeScene();
  for (int group = 0; group < 20; ++group) {
    Transform* parent = scene.CreateGameObject("Shelf " + std::to_string(group))->transform();
    for (int i = 0; i < 10; ++i) scene.CreateGameObject("Prop " + std::to_string(i), parent)->AddComponent<BusyProp>();
  }
  const ScreenMapping screen = ScreenMapping::ForWorld(world);
  Input& input = world.input();
  input.FingerDown(0, screen.WorldToScreen({0, 0}));

  // Warm up: every vector reaches its working size, every routine its loop.
  for (int f = 0; f < 120; ++f) {
    input.FingerMove(0, screen.WorldToScreen({f * 0.01f, 0}));
    g_tick.Raise(f);
    world.Frame(1.0f / 60);
  }

  size_t allocations = 0;
  {
    CountAllocations count;
    for (int f = 0; f < 240; ++f) {
      input.FingerMove(0, screen.WorldToScreen({1.2f + f * 0.01f, 0}));
      g_tick.Raise(f);
      world.Frame(1.0f / 60);
    }
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);

  // The frames really did the work the count covers.
  const BusyProp* prop = scene.rootTransforms()[0]->GetChild(0)->gameObject()->GetComponent<BusyProp>();
  EXPECT_GT(prop->ticks, 20);
  EXPECT_GT(prop->blinks, 20);
  EXPECT_EQ(prop->heard, 359) << "every raise after its Start (the first came before it)";
  EXPECT_EQ(input.touchCount(), 1);
  g_tick.Clear();
}

TEST(FrameAllocationTest, TheCounterSeesAllocations) {
  CountAllocations count;
  std::string* s = new std::string(64, 'x');
  delete s;
  EXPECT_GE(count.count(), 1u);
}

}  // namespace
