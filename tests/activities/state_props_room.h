#pragma once
// What the state props' tests share: the fixture room (tests/data/activities/state_props/room.json)
// in a world with every game type, opened at the start of a new run of the program, and the
// player's finger (and mouse) on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "activities/locker_object.h"
#include "activities/state_changer_object.h"
#include "activities/switcher_object.h"
#include "app/game_registry.h"
#include "core/interactable.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"

namespace state_props {

inline TestWorldOptions Options() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  o.assetsDir = PLAYHOUSE_TEST_DATA "/activities/state_props";
  return o;
}

inline int CountLines(const LogCapture& log, const std::string& text) {
  return static_cast<int>(
      std::count_if(log.Lines().begin(), log.Lines().end(), [&](const LogLine& l) { return l.text == text; }));
}

class Room {
 public:
  // `edit` may change the scene's text before it loads.
  explicit Room(const std::function<void(std::string&)>& edit = nullptr) {
    StartNewRun();
    if (edit) {
      std::ifstream file(PLAYHOUSE_TEST_DATA "/activities/state_props/room.json");
      std::stringstream text;
      text << file.rdbuf();
      std::string scene = text.str();
      edit(scene);
      loaded = tw.LoadSceneJson(scene, "room");
    } else {
      loaded = tw.LoadScene("room.json");
    }
    EXPECT_TRUE(loaded) << tw.loadErrors();
    if (loaded) tw.StepFrames(2);
  }

  GameObject* Find(const std::string& path) { return tw.Find(path); }
  Vec3 At(const std::string& path) { return Find(path)->transform()->position(); }
  template <class T>
  T* Get(const std::string& path) {
    GameObject* object = Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  Interactable* Thing(const std::string& path) { return Get<Interactable>(path); }
  LockerObject* Locker(const std::string& path) { return Get<LockerObject>(path); }
  SwitcherObject* Switch(const std::string& path) { return Get<SwitcherObject>(path); }
  AudioSource* Music() { return Get<AudioSource>("BGMusic"); }
  SpriteRenderer* Sprite(const std::string& path) { return Get<SpriteRenderer>(path); }

  // A finger tap at a world point, or on the middle of an object; one frame after the lift.
  void TapAt(Vec2 at) {
    tw.Tap(WorldPoint{at.x, at.y});
    tw.StepFrames(1);
  }
  void Tap(const std::string& path) {
    const Vec3 at = At(path);
    TapAt({at.x, at.y});
  }
  // The finger takes the object at `path` where it is and lets go at `to`; returns once the drop
  // has been resolved (0.05 s after the lift) and a move into a point (0.25 s) has ended.
  void DragTo(const std::string& path, Vec2 to) {
    const Vec3 from = At(path);
    tw.Drag(WorldPoint{from.x, from.y}, WorldPoint{to.x, to.y}, 0.3f);
    tw.StepSeconds(0.4f);
  }

  // What a tap on each state prop changes, as one word, so a test can tell whether a tap did anything.
  std::string StateOf(const std::string& prop) {
    if (prop == "Picture") return Sprite(prop)->sprite.path();
    if (prop == "Dial") return Get<Animator>(prop)->currentState();
    if (prop == "Lamp") return Find("Lamp/Light")->activeSelf() ? "on" : "off";
    if (prop == "Fountain") return Get<ParticleSystem>("Fountain/Spray")->isPlaying() ? "on" : "off";
    if (prop == "Popper") return Get<ParticleSystem>("Popper/Burst")->isPlaying() ? "on" : "off";
    return Locker(prop)->CurrentState() == lockerState::open ? "open" : "closed";
  }
  // The component a tap on that prop starts.
  Component* ActivityOf(const std::string& prop) {
    GameObject* object = Find(prop);
    if (Component* c = object->GetComponent<StateChangerObject>()) return c;
    if (Component* c = object->GetComponent<SwitcherObject>()) return c;
    return object->GetComponent<LockerObject>();
  }

  TestWorld tw{Options()};
  bool loaded = false;
};

// The seven props, where a tap on each lands (the lockers away from what they hold).
struct Prop {
  const char* name;
  Vec2 tapAt;
};
inline constexpr Prop kProps[] = {
    {"Picture", {-6, 3}}, {"Dial", {-3, 3}},         {"Lamp", {0, 3}},    {"Fountain", {3, 3}},
    {"Popper", {6, 3}},   {"Cupboard", {-3.2f, -1}}, {"Box", {3, -0.2f}},
};

}  // namespace state_props
