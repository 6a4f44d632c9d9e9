/*
 * Drives the callbacks of components and the removal of objects. Flags on each component keep the
 * calls paired: Awake runs once, OnDisable follows only an OnEnable, and Start is queued with the
 * runtime on enabling until it has run. Destruction goes in stages: with a current runtime, a
 * request in a live scene is queued, DestroyObjectNow makes the callbacks and unlinks the subtree,
 * and FreeDestroyed releases the memory. Callbacks can change the tree while it is walked, so the
 * flags are set before the calls they guard.
 */
#include "platform/object/lifecycle.h"

#include <algorithm>

#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/object_runtime.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"

bool Lifecycle::IsLive(const GameObject* object) { return object->m_scene && object->m_scene->m_live; }

// Lets a later enable queue Start again.
void Lifecycle::Unqueue(Component* c) { c->m_startQueued = false; }

void Lifecycle::MarkStarted(Component* c) {
  c->m_startQueued = false;
  c->m_started = true;
}

bool Lifecycle::StampUpdate(Component* c, uint64_t frame) {
  if (c->m_lastUpdateFrame == frame) return false;
  c->m_lastUpdateFrame = frame;
  return true;
}

void Lifecycle::EnableComponent(Component* c) {
  if (c->m_enableCalled || c->m_destroyRequested) return;
  // Set before the call, so that an enable from inside OnEnable does not call it a second time.
  c->m_enableCalled = true;
  c->OnEnable();
  if (!c->m_started && !c->m_startQueued) {
    // With no current runtime the queued flag stays false, so a later enable can still queue
    // Start.
    if (ObjectRuntime* runtime = ObjectRuntime::CurrentOrNull()) {
      c->m_startQueued = true;
      runtime->QueueStart(c);
    }
  }
}

void Lifecycle::DisableComponent(Component* c) {
  if (!c->m_enableCalled) return;
  c->m_enableCalled = false;
  c->OnDisable();
}

void Lifecycle::ActivateTree(GameObject* root) {
  if (!root->activeInHierarchy()) return;
  // Kept to tell, after Awake, whether root still exists; the pointer itself cannot show that.
  const HandleId id = root->Handle();
  // Indexes, not iterators: Awake and OnEnable may add components and children.
  for (size_t i = 0; i < root->m_components.size(); ++i) {
    Component* c = root->m_components[i].get();
    if (!c->m_awoken) {
      c->m_awoken = true;
      c->Awake();
    }
    if (HandleTable::Resolve(id) == nullptr || !root->activeInHierarchy()) return;
    if (c->m_enabled) EnableComponent(c);
    if (!root->activeInHierarchy()) return;
  }
  Transform* t = root->m_transform;
  // Inactive children need no test here, as the call returns at its first check for them.
  for (size_t i = 0; i < t->m_children.size(); ++i) ActivateTree(t->m_children[i]->gameObject());
}

// Inactive branches are walked too; their components are not marked as enabled, so they get no
// OnDisable.
void Lifecycle::DeactivateTree(GameObject* root) {
  for (size_t i = 0; i < root->m_components.size(); ++i) {
    Component* c = root->m_components[i].get();
    DisableComponent(c);
    // Routines end with their object's activity, at once, not at the next routine pass.
    c->StopAllCoroutines();
  }
  Transform* t = root->m_transform;
  for (size_t i = 0; i < t->m_children.size(); ++i) DeactivateTree(t->m_children[i]->gameObject());
}

void Lifecycle::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
  out.push_back(root);
  for (Transform* child : root->m_transform->m_children) CollectSubtree(child->gameObject(), out);
}

void Lifecycle::DestroyObjectNow(GameObject* root) {
  if (root->m_destroyRequested) return;  // already taken with an ancestor
  Scene* scene = root->m_scene;
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  // The whole subtree is marked before the callbacks, so a nested DestroyObjectNow on one of these
  // objects returns at once.
  for (GameObject* go : subtree) go->m_destroyRequested = true;
  if (scene->m_live) {
    for (GameObject* go : subtree)
      for (size_t i = 0; i < go->m_components.size(); ++i) DisableComponent(go->m_components[i].get());
    // A separate round, so that the subtree's enabled components have had OnDisable before the
    // first OnDestroy runs.
    for (GameObject* go : subtree)
      for (size_t i = 0; i < go->m_components.size(); ++i) {
        Component* c = go->m_components[i].get();
        c->m_destroyRequested = true;
        if (c->m_awoken) c->OnDestroy();
      }
  }
  // OnDestroy may have created children under the dying subtree: take them along.
  subtree.clear();
  CollectSubtree(root, subtree);

  Transform* t = root->m_transform;
  std::vector<Transform*>& siblings = t->SiblingList();
  siblings.erase(std::find(siblings.begin(), siblings.end(), t));
  t->m_parent = nullptr;
  for (GameObject* go : subtree) {
    // The scene's flat list owns the objects, so clearing the child links frees nothing. The flag
    // below also marks children that OnDestroy added, which FreeDestroyed would otherwise leave in
    // the scene.
    go->m_transform->m_children.clear();
    go->m_destroyRequested = true;
  }
  scene->m_hasDying = true;
  Transform::NoteStructureChange();
}

void Lifecycle::FreeDestroyed(Scene& scene) {
  if (!scene.m_hasDying) return;
  // Cleared before the destructors run, so that a destruction they cause can mark the scene again.
  scene.m_hasDying = false;
  // Moved out first, freed after: a destructor that looks the scene up sees a consistent list.
  std::vector<std::unique_ptr<GameObject>> dying;
  for (auto& owned : scene.m_objects)
    if (owned->m_destroyRequested) dying.push_back(std::move(owned));
  // Moving the dying objects out left null entries in the list.
  std::erase_if(scene.m_objects, [](const auto& p) { return p == nullptr; });
  dying.clear();  // the handles of the freed objects now read as missing
}

void Lifecycle::DestroyComponentNow(Component* c) {
  if (c->m_destroyRequested) return;  // already gone with its object
  GameObject* go = c->m_gameObject;
  // The transform has to stay, since GameObject relies on it at index 0.
  if (c == go->m_transform) {
    Debug::LogWarning("A Transform cannot be destroyed; destroy its object instead");
    return;
  }
  c->m_destroyRequested = true;
  if (IsLive(go)) {
    DisableComponent(c);
    if (c->m_awoken) c->OnDestroy();
  }
  auto& list = go->m_components;
  // Looked up only now, as the callbacks may have added or removed components.
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  // Frees the component, so c must not be used from here on.
  if (it != list.end()) list.erase(it);
  Transform::NoteStructureChange();
}

void Lifecycle::RequestDestroy(GameObject* object) {
  if (!object || object->m_destroyRequested || object->m_destroyQueued) return;
  ObjectRuntime* runtime = ObjectRuntime::CurrentOrNull();
  if (runtime && IsLive(object)) {
    object->m_destroyQueued = true;
    // The handle is queued, not the pointer, so an object freed before its turn reads as missing.
    runtime->RequestDestroy(object->Handle());
  } else {
    Scene* scene = object->m_scene;
    DestroyObjectNow(object);
    FreeDestroyed(*scene);
  }
}

void Lifecycle::RequestDestroy(Component* component) {
  if (!component || component->m_destroyRequested) return;
  ObjectRuntime* runtime = ObjectRuntime::CurrentOrNull();
  if (runtime && IsLive(component->m_gameObject))
    runtime->RequestDestroy(component->Handle());
  else
    DestroyComponentNow(component);
}

void Destroy(GameObject* object) { Lifecycle::RequestDestroy(object); }

void Destroy(Component* component) { Lifecycle::RequestDestroy(component); }

void DontDestroyOnLoad(GameObject* object) {
  ObjectRuntime* runtime = ObjectRuntime::CurrentOrNull();
  if (!object || !runtime) return;
  // Only a root can be moved to another scene, so a child leaves its parent first.
  if (object->transform()->parent()) object->transform()->SetParent(nullptr, true);
  object->scene()->MoveRootTo(object, runtime->persistentScene());
}
