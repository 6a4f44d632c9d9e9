#pragma once
// Fixture components for the input and script tests: small behaviours that react to the first
// touch the way room components do, so a script's taps and drags leave a visible end state.
// Scenes in tests/data/script_scenes use them; TestWorldOptions::registerComponents takes
// RegisterPlayroomComponents.

#include <string>

#include "platform/data/component_registry.h"
#include "platform/input/input.h"
#include "platform/input/screen_mapping.h"
#include "platform/log/debug_log.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/prefs/preferences.h"
#include "platform/random/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

namespace playroom {

// The first touch in world units, or false when no finger is down.
inline bool FirstTouch(Touch& touch, Vec2& world) {
  Input& in = Input::Current();
  if (in.touchCount() == 0) return false;
  touch = in.GetTouch(0);
  world = ScreenMapping::Current().ScreenToWorld(touch.position);
  return true;
}

inline void Count(const std::string& key) {
  Preferences& prefs = World::Current().prefs();
  prefs.SetInt(key, prefs.GetInt(key) + 1);
}

}  // namespace playroom

// Drops that land within `catchRadius` of a basket become its children.
class Basket : public Component {
  PLAYHOUSE_COMPONENT(Basket)
 public:
  float catchRadius = 1;
  void Fields(FieldVisitor& v) override {
    Component::Fields(v);
    v("catchRadius", catchRadius);
  }
};

// Lifted by a touch that begins within `grabRadius`, carried with the finger, dropped on release:
// into a basket when over one, else where it was let go. Logs "Picked NAME" and "Dropped NAME ...".
class Draggable : public Component {
  PLAYHOUSE_COMPONENT(Draggable)
 public:
  float grabRadius = 0.5f;
  void Fields(FieldVisitor& v) override {
    Component::Fields(v);
    v("grabRadius", grabRadius);
  }
  void Update() override {
    Touch touch;
    Vec2 at;
    if (!playroom::FirstTouch(touch, at)) return;
    Transform* t = transform();
    if (touch.phase == TouchPhase::Began && Vec2::Distance(at, t->position().xy()) <= grabRadius) {
      m_held = true;
      t->SetParent(nullptr);
      Debug::Log("Picked " + gameObject()->name);
    } else if (m_held && (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended)) {
      t->SetPosition({at.x, at.y, t->position().z});
      if (touch.phase == TouchPhase::Ended) Drop();
    } else if (m_held && touch.phase == TouchPhase::Canceled) {
      m_held = false;
    }
  }

 private:
  void Drop() {
    m_held = false;
    std::vector<Basket*> baskets;
    FindObjectsOfType(baskets);
    for (Basket* b : baskets) {
      if (Vec2::Distance(b->transform()->position().xy(), transform()->position().xy()) > b->catchRadius) continue;
      transform()->SetParent(b->transform());
      playroom::Count("Caught");
      Debug::Log("Dropped " + gameObject()->name + " in " + b->gameObject()->name);
      return;
    }
    Debug::Log("Dropped " + gameObject()->name);
  }
  bool m_held = false;
};

// A tap (a touch that begins within `radius`) switches `target` on or off and counts in `prefKey`.
class Switch : public Component {
  PLAYHOUSE_COMPONENT(Switch)
 public:
  Ref<GameObject> target;
  float radius = 0.5f;
  std::string prefKey = "Switches";
  void Fields(FieldVisitor& v) override {
    Component::Fields(v);
    v("target", target);
    v("radius", radius);
    v("prefKey", prefKey);
  }
  void Update() override {
    Touch touch;
    Vec2 at;
    if (!playroom::FirstTouch(touch, at) || touch.phase != TouchPhase::Began) return;
    if (Vec2::Distance(at, transform()->position().xy()) > radius) return;
    GameObject* go = target.Get();
    if (!go) return;
    go->SetActive(!go->activeSelf());
    playroom::Count(prefKey);
    Debug::Log(gameObject()->name + (go->activeSelf() ? " on" : " off"));
  }
};

// Drifts a little every frame by the seeded generator: any change in frame count or seed shows.
class Jitter : public Component {
  PLAYHOUSE_COMPONENT(Jitter)
 public:
  void Update() override {
    Transform* t = transform();
    t->localPosition += Vec3(Random::Range(-0.01f, 0.01f), Random::Range(-0.01f, 0.01f));
  }
};

// Counts back-key presses in "Backs" and opens `sceneOnBack` when set.
class BackCounter : public Component {
  PLAYHOUSE_COMPONENT(BackCounter)
 public:
  std::string sceneOnBack;
  void Fields(FieldVisitor& v) override {
    Component::Fields(v);
    v("sceneOnBack", sceneOnBack);
  }
  void Update() override {
    if (!Input::Current().backKeyDown()) return;
    playroom::Count("Backs");
    Debug::Log("Back pressed");
    if (!sceneOnBack.empty()) World::Current().scenes().LoadScene(sceneOnBack);
  }
};

inline void RegisterPlayroomComponents(ComponentRegistry& registry) {
  registry.Add<Basket>();
  registry.Add<Draggable>();
  registry.Add<Switch>();
  registry.Add<Jitter>();
  registry.Add<BackCounter>();
}

// The folder of the fixture scenes, with its own project.json (catalogue "Playroom", "Hallway").
inline std::string PlayroomAssets() { return std::string(PLAYHOUSE_TEST_DATA) + "/script_scenes"; }
