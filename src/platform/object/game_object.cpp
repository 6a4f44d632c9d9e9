/*
 * Keeps an object's components and active state, and finds objects by name, path or tag. In a live
 * scene a change of activity goes on to Lifecycle, which makes the enable and disable calls;
 * elsewhere just the stored state changes. AddComponent calls Awake itself and leaves OnEnable to
 * Lifecycle. Lookups by plain name or tag walk the loaded scenes from their roots and skip an
 * inactive object with its whole subtree, while a path is followed from a root of the right name.
 */
#include "platform/object/game_object.h"

#include "platform/object/lifecycle.h"
#include "platform/object/object_runtime.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"

GameObject::~GameObject() {
  // Components go before the transform they may still reach in their destructors.
  while (m_components.size() > 1) m_components.pop_back();
  // Slot 0, the transform, is what remains after the loop has removed the others from last to
  // first.
  m_components.clear();
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = m_transform; t; t = t->parent())
    if (!t->gameObject()->m_activeSelf) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (m_activeSelf == value) return;
  // The state in the hierarchy is compared before and after, as the object's own flag does not
  // decide it alone: under an inactive parent, going from false to true gives false both times, so
  // no callbacks run.
  const bool wasActive = activeInHierarchy();
  m_activeSelf = value;
  const bool nowActive = activeInHierarchy();
  if (wasActive == nowActive || !Lifecycle::IsLive(this)) return;
  if (nowActive)
    Lifecycle::ActivateTree(this);
  else
    Lifecycle::DeactivateTree(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->m_gameObject = this;
  // Numbered now, while the scene is built, so that no lookup in play meets a type first.
  c->typeId();
  m_components.push_back(std::move(component));
  Transform::NoteStructureChange();
  if (Lifecycle::IsLive(this) && activeInHierarchy()) {
    if (!c->m_awoken) {
      c->m_awoken = true;
      c->Awake();
    }
    // Awake may have switched the object off or disabled the component, so the state is read again
    // before OnEnable.
    if (c->m_enabled && activeInHierarchy() && !c->m_destroyRequested) Lifecycle::EnableComponent(c);
  }
  return c;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
  for (const auto& c : m_components)
    if (typeName == c->TypeName()) return c.get();
  return nullptr;
}

namespace {

bool NameMatches(const GameObject* go, std::string_view name) { return go->name == name; }

GameObject* FindByName(Transform* t, std::string_view name) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return nullptr;
  if (NameMatches(go, name)) return go;
  for (size_t i = 0; i < t->children().size(); ++i)
    if (GameObject* found = FindByName(t->children()[i], name)) return found;
  return nullptr;
}

// The visitor returns true to end the whole walk and false to go on.
template <class F>
bool WalkActive(Transform* t, F&& visit) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return false;
  if (visit(go)) return true;
  for (size_t i = 0; i < t->children().size(); ++i)
    if (WalkActive(t->children()[i], visit)) return true;
  return false;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  ObjectRuntime* runtime = ObjectRuntime::CurrentOrNull();
  if (!runtime || nameOrPath.empty()) return nullptr;
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (Scene* scene : runtime->LoadedScenes()) {
    for (Transform* root : scene->rootTransforms()) {
      if (isPath) {
        // For "/A/B/C" the leading slash is dropped, the root must be named "A", and "B/C" is
        // looked up below it. For "/A" no slash is left, so the root itself is the result.
        std::string_view path = nameOrPath;
        if (path.front() == '/') path.remove_prefix(1);
        const size_t slash = path.find('/');
        if (root->gameObject()->name != path.substr(0, slash)) continue;
        Transform* found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        // An inactive result does not end the search: a later root of the same name may still
        // match.
        if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
      } else if (GameObject* found = FindByName(root, nameOrPath)) {
        return found;
      }
    }
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  ObjectRuntime* runtime = ObjectRuntime::CurrentOrNull();
  if (!runtime) return nullptr;
  GameObject* found = nullptr;
  for (Scene* scene : runtime->LoadedScenes())
    for (Transform* root : scene->rootTransforms())
      if (WalkActive(root, [&](GameObject* go) { return go->tag == tag ? (found = go, true) : false; })) return found;
  return nullptr;
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
  ObjectRuntime* runtime = ObjectRuntime::CurrentOrNull();
  if (!runtime) return;
  for (Scene* scene : runtime->LoadedScenes())
    for (Transform* root : scene->rootTransforms())
      WalkActive(root, [&](GameObject* go) {
        // Matches are appended; what the caller already has in the list stays.
        if (go->tag == tag) out.push_back(go);
        return false;
      });
}
