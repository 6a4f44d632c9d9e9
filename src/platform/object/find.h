#pragma once
// Scene-wide lookups by type, over the current object runtime's loaded scenes in hierarchy order;
// nothing is found when no runtime is current.

#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/object_runtime.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"

namespace find_detail {
template <class T, class F>
bool Walk(Transform* t, bool includeInactive, F&& visit) {
  GameObject* go = t->gameObject();
  if (!includeInactive && !go->activeSelf()) return false;
  for (const auto& c : go->components())
    if (T* typed = ComponentCast<T>(c.get()))
      if (visit(typed)) return true;
  for (size_t i = 0; i < t->children().size(); ++i)
    if (Walk<T>(t->children()[i], includeInactive, visit)) return true;
  return false;
}
}  // namespace find_detail

// The first component of type T (exact or derived) on an active object, or nullptr.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  ObjectRuntime* runtime = ObjectRuntime::CurrentOrNull();
  if (!runtime) return nullptr;
  T* found = nullptr;
  for (Scene* scene : runtime->LoadedScenes())
    for (Transform* root : scene->rootTransforms())
      if (find_detail::Walk<T>(root, includeInactive, [&](T* t) { found = t; return true; })) return found;
  return nullptr;
}

template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
  ObjectRuntime* runtime = ObjectRuntime::CurrentOrNull();
  if (!runtime) return;
  for (Scene* scene : runtime->LoadedScenes())
    for (Transform* root : scene->rootTransforms())
      find_detail::Walk<T>(root, includeInactive, [&](T* t) { out.push_back(t); return false; });
}
