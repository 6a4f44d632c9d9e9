/*
 * Owns a set of objects, keeps their roots in order and runs their lifecycle once the scene is
 * live. m_objects holds the ownership, while m_roots and each transform's child list hold plain
 * pointers, so creating and moving objects must keep both sides in step. Structural changes
 * advance a counter in Transform, which RefreshCallouts compares with the value it last saw to
 * decide whether to count again.
 */
#include "platform/object/scene.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/transform.h"

Scene::Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}

Scene::~Scene() { Unload(); }

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> owned(new GameObject());
  GameObject* go = owned.get();
  go->name = std::move(name);
  go->m_scene = this;
  auto transform = std::make_unique<Transform>();
  transform->m_gameObject = go;
  go->m_transform = transform.get();
  go->m_components.push_back(std::move(transform));
  m_objects.push_back(std::move(owned));
  // Listed as a root even when a parent is given: SetParent takes the transform out of its current
  // sibling list, so it must already be in one.
  m_roots.push_back(go->m_transform);
  Transform::NoteStructureChange();
  if (parent) go->m_transform->SetParent(parent, false);
  // A fresh object in a running scene starts its (only) component's lifecycle at once.
  if (m_live && go->activeInHierarchy()) Lifecycle::ActivateTree(go);
  return go;
}

void Scene::Awaken() {
  if (m_live) return;
  m_live = true;
  // Walks by index, since an Awake that creates objects can grow m_roots and invalidate an
  // iterator.
  for (size_t i = 0; i < m_roots.size(); ++i) Lifecycle::ActivateTree(m_roots[i]->gameObject());
}

void Scene::Unload() {
  // Roots are destroyed one by one; OnDestroy may create objects, which this loop also takes.
  while (!m_roots.empty()) Lifecycle::DestroyObjectNow(m_roots.front()->gameObject());
  Lifecycle::FreeDestroyed(*this);
  m_live = false;
}

void Scene::MoveRootTo(GameObject* root, Scene& destination) {
  if (&destination == this || root->scene() != this) return;
  Transform* t = root->transform();
  if (t->parent()) t->SetParent(nullptr, true);
  std::vector<GameObject*> subtree;
  for (std::vector<Transform*> stack{t}; !stack.empty();) {
    Transform* top = stack.back();
    stack.pop_back();
    subtree.push_back(top->gameObject());
    for (Transform* child : top->children()) stack.push_back(child);
  }
  for (GameObject* go : subtree) {
    auto it = std::find_if(m_objects.begin(), m_objects.end(), [go](const auto& p) { return p.get() == go; });
    // Only the ownership moves; the object keeps its address, so the transform pointers to it
    // still hold.
    destination.m_objects.push_back(std::move(*it));
    m_objects.erase(it);
    go->m_scene = &destination;
  }
  m_roots.erase(std::find(m_roots.begin(), m_roots.end(), t));
  destination.m_roots.push_back(t);
  Transform::NoteStructureChange();
}

// Works from the leaves up. With an own Update (1) and a child's OnGUI (4), own | below is 5, the
// flags become 1 | 10 = 11, and 5 is returned to the parent.
uint8_t Scene::CountCallouts(Transform* t) {
  uint8_t own = 0;
  for (const auto& c : t->gameObject()->components()) {
    if (!c->hasNoUpdate()) own |= Transform::kOwnUpdate;
    if (!c->hasNoGUI()) own |= Transform::kOwnGUI;
  }
  uint8_t below = 0;
  for (Transform* child : t->children()) below |= CountCallouts(child);
  // Each subtree bit sits just above its own bit.
  t->m_calloutFlags = static_cast<uint8_t>(own | ((own | below) << 1));
  return static_cast<uint8_t>(own | below);
}

void Scene::RefreshCallouts() {
  const uint64_t now = Transform::structureChanges();
  // The counter is shared by the whole process, so a change in another scene also brings a recount
  // here.
  if (m_calloutsCountedAt == now) return;
  m_calloutsCountedAt = now;
  m_mayNeedUpdate = m_mayNeedGUI = false;
  for (Transform* root : m_roots) {
    const uint8_t flags = CountCallouts(root);
    m_mayNeedUpdate = m_mayNeedUpdate || (flags & Transform::kOwnUpdate);
    m_mayNeedGUI = m_mayNeedGUI || (flags & Transform::kOwnGUI);
  }
}
