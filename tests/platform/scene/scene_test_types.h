/*
 * Three of the component types list their members by name in Fields for a visitor, and Recorder
 * notes its call-outs in a journal that the whole process shares. A test starts with
 * MakeFixtureWorld, which registers the types, reads the project settings and empties the journal.
 * It can then open a scene in that world, reach single objects with At and compare the whole
 * hierarchy as the text lines of Outline.
 */
#pragma once
// Component types of the scene tests and a world on the fixture assets folder (tests/data/scenes).

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/assets/asset_types.h"
#include "platform/data/component_registry.h"
#include "platform/data/enum_info.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

namespace scene_test {

enum class Mood { Calm, Happy, Cross };

}  // namespace scene_test

PLAYHOUSE_ENUM(scene_test::Mood, Calm, Happy, Cross);

namespace scene_test {

inline const std::string kFixtureAssets = PLAYHOUSE_TEST_DATA "/scenes";

// One field of every plain kind.
class Probe : public Component {
  PLAYHOUSE_COMPONENT(Probe)

 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  Mood mood = Mood::Calm;
  Vec2 offset;
  Vec3 target;
  Color tint;
  std::vector<int> numbers;
  std::vector<std::string> words;
  AssetRef<Sprite> sprite;
  AssetRef<AudioClip> sound;
  std::vector<AssetRef<Sprite>> frames;

  void Fields(FieldVisitor& v) override {
    // Visits the inherited fields ahead of the type's own; without this call they would be missing
    // from a visit of a Probe.
    Component::Fields(v);
    v("flag", flag);
    v("count", count);
    v("speed", speed);
    v("label", label);
    v("mood", mood);
    v("offset", offset);
    v("target", target);
    v("tint", tint);
    v("numbers", numbers);
    v("words", words);
    v("sprite", sprite);
    v("sound", sound);
    v("frames", frames);
  }
};

class Base : public Component {
  PLAYHOUSE_COMPONENT(Base)

 public:
  int weight = 0;
  void Fields(FieldVisitor& v) override {
    Component::Fields(v);
    v("weight", weight);
  }
};

// Declares no Fields, so a visit runs the one of Base and still lists weight.
class Derived : public Base {
  PLAYHOUSE_COMPONENT(Derived)
};

// References of every kind.
class Linker : public Component {
  PLAYHOUSE_COMPONENT(Linker)

 public:
  Ref<GameObject> object;
  Ref<Transform> anchor;
  Ref<Base> base;
  Ref<Base> firstBase;
  Ref<Probe> probe;
  Ref<Component> any;
  std::vector<Ref<GameObject>> objects;
  std::vector<Ref<Base>> bases;
  std::vector<Ref<Transform>> anchors;

  void Fields(FieldVisitor& v) override {
    Component::Fields(v);
    v("object", object);
    v("anchor", anchor);
    v("base", base);
    v("firstBase", firstBase);
    v("probe", probe);
    v("any", any);
    v("objects", objects);
    v("bases", bases);
    v("anchors", anchors);
  }
};

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes every call-out into the journal as "<object>.<call-out>".
class Recorder : public Component {
  PLAYHOUSE_COMPONENT(Recorder)

 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The name is read at the moment of the call, so Awake on an object named Cup adds "Cup.Awake".
  // Since OnDestroy comes here too, gameObject() must still be valid at that point.
  void Note(const char* what) { Journal().push_back(gameObject()->name + "." + what); }
};

inline void RegisterTestComponents(ComponentRegistry& registry) {
  registry.Add<Probe>();
  registry.Add<Base>();
  registry.Add<Derived>();
  registry.Add<Linker>();
  registry.Add<Recorder>();
}

// A headless world on the fixture assets with the test types registered and project.json read.
inline std::unique_ptr<World> MakeFixtureWorld() {
  WorldOptions options;
  options.assetsDir = kFixtureAssets;
  auto world = std::make_unique<World>(options);
  RegisterTestComponents(world->registry());
  world->scenes().LoadProjectSettings();
  // Comes last, so the test starts with an empty journal even when an earlier world in the same
  // process left entries.
  Journal().clear();
  return world;
}

// The object at a '/'-separated path of plain names in the open scene, or null.
inline GameObject* At(World& world, const std::string& path) {
  const size_t slash = path.find('/');
  // For "Shelf/Cup/Handle" this is "Shelf", and the rest goes to Find below. Without a slash, npos
  // makes it the whole path.
  const std::string first = path.substr(0, slash);
  for (Transform* root : world.activeScene().rootTransforms()) {
    if (root->gameObject()->name != first) continue;
    if (slash == std::string::npos) return root->gameObject();
    // The first root with a matching name decides: when the rest is not under it, the answer is
    // null and a later root of the same name is not tried.
    Transform* t = root->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
  }
  return nullptr;
}

// Names in hierarchy order, depth first; children indented by two spaces per level.
inline void Outline(Transform* t, int depth, std::vector<std::string>& out) {
  // Added before the children, which puts a parent ahead of its subtree; at depth 2 the name gets
  // four spaces.
  out.push_back(std::string(depth * 2, ' ') + t->gameObject()->name);
  for (Transform* child : t->children()) Outline(child, depth + 1, out);
}

inline std::vector<std::string> Outline(Scene& scene) {
  std::vector<std::string> out;
  for (Transform* root : scene.rootTransforms()) Outline(root, 0, out);
  return out;
}

}  // namespace scene_test
