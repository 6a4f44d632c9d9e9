#pragma once
// What the coin jar tests share: a world on their fixture room (tests/data/props/jars) with every
// game component registered, a fresh run around each test, and a finger that presses, slides in
// small steps (so a contact is met where it begins) and lifts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_registry.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/math/vec.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"

namespace jars_test {

inline constexpr const char* kRoom = "jars_room";
inline constexpr const char* kLid = "Box/LidPlace/P0/Lid";
inline constexpr const char* kJarLid = "Jar/LidSlot/Jar Lid";
inline constexpr const char* kClick = "sounds/click.wav";
inline constexpr const char* kLidSound = "sounds/lid.wav";
inline constexpr const char* kLidOnSound = "sounds/lid_on.wav";
inline constexpr const char* kCoinSound = "sounds/coin.wav";
// A whole slide off the jar: three tweens of GameManager::gameSpeed (0.5 s), and a little more.
inline constexpr float kLidSlideSeconds = 3 * 0.5f + 0.1f;
inline constexpr float kNear = 0.03f;  // world units: the finger lands on whole pixels

inline TestWorldOptions Options() {
  TestWorldOptions o;
  o.assetsDir = std::string(PLAYHOUSE_TEST_DATA) + "/props/jars";
  o.registerComponents = &RegisterGameComponents;
  return o;
}

inline std::string PathOf(const Transform* t) {
  if (!t) return "";
  const std::string up = PathOf(t->parent());
  return up.empty() ? t->gameObject()->name : up + "/" + t->gameObject()->name;
}

class Room : public ::testing::Test {
 public:
  void SetUp() override {
    StartNewRun();
    tw = std::make_unique<TestWorld>(Options());
    Open();
  }
  void TearDown() override {
    tw.reset();
    StartNewRun();
  }
  // A new run in a new world (for one case of a table); the room is open, no frame has run.
  void Restart() {
    TearDown();
    SetUp();
  }
  // Opens the room; no frame runs yet, so a test may change it before anything starts.
  void Open() { ASSERT_TRUE(tw->LoadScene(kRoom)) << tw->loadErrors(); }
  // The room's first frames.
  void Begin() { tw->StepFrames(2); }

  GameObject* Find(const std::string& path) {
    GameObject* go = tw->Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  Vec3 At(const std::string& path) { return Find(path)->transform()->position(); }
  Interactable& Item(const std::string& path) { return *Find(path)->GetComponent<Interactable>(); }
  bool Draggable(const std::string& path) { return Item(path).isAllowToDrag; }
  bool ColliderOn(const std::string& path) { return Find(path)->GetComponent<Collider2D>()->enabled(); }
  bool Carried(const std::string& path) { return ItemMover::selectedItem.Get() == Find(path); }
  int Sounds(const char* clip) { return tw->audio().Count(AudioEvent::OneShot, clip); }

  void TapOn(const std::string& path) {
    const Vec3 at = At(path);
    tw->Tap(WorldPoint{at.x, at.y});
  }
  // The box's lid tapped and left to slide all the way off.
  void TakeLidOff() {
    TapOn(kLid);
    tw->StepSeconds(kLidSlideSeconds);
  }

  // The finger comes down on the object at `path` and one frame runs.
  void Press(const std::string& path) {
    const Vec3 at = At(path);
    m_finger = Vec2(at.x, at.y);
    tw->FingerDown(WorldPoint{at.x, at.y});
    tw->StepFrames(1);
  }
  // The finger slides to `to` in `frames` equal steps, one frame each; with `untilLetGo`, it stops
  // at the first frame after which nothing is carried any more. Returns the frames it moved.
  int SlideTo(Vec2 to, int frames, bool untilLetGo = false) {
    const Vec2 from = m_finger;
    for (int i = 1; i <= frames; ++i) {
      m_finger = from + (to - from) * (static_cast<float>(i) / frames);
      tw->FingerMoveTo(WorldPoint{m_finger.x, m_finger.y});
      tw->StepFrames(1);
      if (untilLetGo && !ItemMover::selectedItem.Get()) return i;
    }
    return frames;
  }
  void Lift() {
    tw->FingerUp();
    tw->StepFrames(1);
  }

  // A coin carried from where it lies to high above the box's opening, then down onto it until the
  // box takes it from the finger; the finger lifts there.
  void DropOntoOpening(const std::string& coin) {
    Press(coin);
    SlideTo({2, 0.5f}, 20);
    SlideTo({2, -0.85f}, 30, true);
    Lift();
  }

  std::unique_ptr<TestWorld> tw;

 private:
  Vec2 m_finger;
};

}  // namespace jars_test
