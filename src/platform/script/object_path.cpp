/*
 * Turns a path into a scene object and an object back into its path. The lookup first walks the
 * names exactly from the roots of each loaded scene, and only a bare name then falls back to a
 * search of the whole hierarchy.
 */
#include "platform/script/object_path.h"

#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/scene/scene_path.h"
#include "platform/world/world.h"

namespace {

// Among siblings of the same name the first in the list wins.
Transform* ChildNamed(const std::vector<Transform*>& list, const std::string& name) {
  for (Transform* t : list)
    if (t->gameObject()->name == name) return t;
  return nullptr;
}

GameObject* DepthFirst(Transform* t, const std::string& name) {
  if (t->gameObject()->name == name) return t->gameObject();
  for (Transform* child : t->children())
    if (GameObject* found = DepthFirst(child, name)) return found;
  return nullptr;
}

}  // namespace

GameObject* FindObjectByPath(World& world, std::string_view text) {
  ScenePath path;
  std::string error;
  // Refusing an empty list here is what makes names[0] below valid.
  if (!ScenePath::Parse(text, path, error) || path.fromTemplateRoot || path.names.empty()) return nullptr;
  const std::vector<std::string>& names = path.names;
  for (Scene* scene : world.LoadedScenes()) {
    Transform* t = ChildNamed(scene->rootTransforms(), names[0]);
    // A missing name makes t null, which ends the walk, and the next scene is tried.
    for (size_t i = 1; t && i < names.size(); ++i) t = ChildNamed(t->children(), names[i]);
    if (t) return t->gameObject();
  }
  // "Table/Cup" is therefore not found when Table sits under Kitchen.
  if (names.size() > 1) return nullptr;
  for (Scene* scene : world.LoadedScenes())
    for (Transform* root : scene->rootTransforms())
      if (GameObject* found = DepthFirst(root, names[0])) return found;
  return nullptr;
}

std::string ObjectPathOf(const GameObject& object) { return ScenePath::Of(&object); }
