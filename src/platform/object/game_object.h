#pragma once
// A scene object: name, tag, physics layer, active flag, its transform and its ordered components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"

class Scene;
class Transform;

class GameObject : public Object {
 public:
  static constexpr const char* kTypeName = "GameObject";

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // physics layer index from the project settings

  ~GameObject() override;

  Transform* transform() const { return m_transform; }
  Scene* scene() const { return m_scene; }

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const;
  // Calls OnEnable/OnDisable on every component whose state in the hierarchy changes.
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
  }
  // Awake and OnEnable run at once when the object is active in a running scene.
  Component* AddComponent(std::unique_ptr<Component> component);

  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (T* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components)
      if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
  }
  Component* GetComponentByTypeName(std::string_view typeName) const;

  // Depth first, this object first, children in sibling order.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // This object first, then each ancestor.
  template <class T> T* GetComponentInParent() const;

  // Lookups over the current object runtime's loaded scenes (the active one, then the persistent
  // objects), hierarchy order, active objects only; nothing is found when no runtime is current.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);

  // Destroy was called on it (or an ancestor) this frame; it is freed at the end of the frame.
  bool isDestroyRequested() const { return m_destroyRequested || m_destroyQueued; }

 private:
  friend class Scene;
  friend class Lifecycle;
  friend class Transform;
  GameObject() = default;

  Scene* m_scene = nullptr;
  Transform* m_transform = nullptr;  // always m_components[0]
  std::vector<std::unique_ptr<Component>> m_components;
  bool m_activeSelf = true;
  bool m_destroyRequested = false;  // taken out of the hierarchy, freed at the end of the batch
  bool m_destroyQueued = false;     // Destroy was called; happens at the end of the frame
};
