#pragma once
// Position, rotation about z (degrees) and scale of a scene object, relative to its parent, and
// the object's place among its siblings. Every object has exactly one, its first component.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"

class Transform : public Component {
  PLAYHOUSE_COMPONENT(Transform)

 public:
  Vec3 localPosition;       // world units, relative to the parent
  float localRotation = 0;  // degrees about z, relative to the parent
  Vec3 localScale{1, 1, 1};

  void Fields(FieldVisitor& v) override;

  Transform* parent() const { return m_parent; }
  // Reparents; with worldPositionStays the world position, rotation and scale are kept.
  // A null parent makes the object a root of its scene.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  // Counts every reparenting in the process, so that what depends on the shape of a hierarchy
  // (which rigidbody a collider moves with) is worked out again only after it changed.
  static uint64_t parentChanges() { return s_parentChanges; }
  // Counts every change to which components sit where in the hierarchy (objects made, destroyed or
  // reparented, components added or destroyed, a type found to have no Update or OnGUI), so that
  // what is worked out from it (which subtrees have anything to call) is known to be out of date.
  static uint64_t structureChanges() { return s_structureChanges; }
  static void NoteStructureChange() { ++s_structureChanges; }

  // Which of the frame's call-outs this object's components, and its subtree's, may need; as of
  // the scene's last Scene::RefreshCallouts.
  enum CalloutFlags : uint8_t { kOwnUpdate = 1, kSubtreeUpdate = 2, kOwnGUI = 4, kSubtreeGUI = 8 };
  uint8_t calloutFlags() const { return m_calloutFlags; }

  int childCount() const { return static_cast<int>(m_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return m_children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* root() const;
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view nameOrPath) const;

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;  // degrees about z in world space
  void SetRotation(float worldDegrees);
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  friend class Scene;
  friend class Lifecycle;
  Vec3 LocalToParent(Vec3 p) const;
  Vec3 ParentToLocal(Vec3 p) const;
  std::vector<Transform*>& SiblingList() const;

  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  uint8_t m_calloutFlags = kOwnUpdate | kSubtreeUpdate | kOwnGUI | kSubtreeGUI;
  static inline uint64_t s_parentChanges = 0;
  static inline uint64_t s_structureChanges = 0;
};

template <class T>
T* Component::GetComponent() const { return m_gameObject->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return m_gameObject->GetComponentInParent<T>(); }

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : m_transform->children())
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  GetComponents<T>(out);
  for (Transform* child : m_transform->children())
    child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
}
template <class T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = m_transform; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}
