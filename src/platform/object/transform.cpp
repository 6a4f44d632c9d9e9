/*
 * Places objects in a tree and converts between local and world space. Only local values are
 * stored; world position, rotation and scale are worked out on each read by walking up the
 * parents, so moving a parent needs no update of its children. The tree is linked both ways,
 * through m_parent and the sibling list that SiblingList picks, and SetParent changes both
 * together before it lets the lifecycle react.
 */
#include "platform/object/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"

void Transform::Fields(FieldVisitor& v) {
  // Transforms are never disabled, so the base "enabled" field is not offered.
  v("localPosition", localPosition);
  v("localRotation", localRotation);
  v("localScale", localScale);
}

namespace {

// Turns from x towards y for positive degrees: (1, 0) by 90 gives (0, 1).
Vec2 Rotate(Vec2 p, float degrees) {
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// A zero scale has no inverse; giving 0 keeps infinities and NaN from the division out of the
// stored positions and scales.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

// Scale, then rotation, then offset. With scale 2, rotation 90 and position (5, 0), the point (1,
// 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Transform::LocalToParent(Vec3 p) const {
  const Vec2 scaled{p.x * localScale.x, p.y * localScale.y};
  const Vec2 r = Rotate(scaled, localRotation);
  return {localPosition.x + r.x, localPosition.y + r.y, localPosition.z + p.z * localScale.z};
}

// Undoes LocalToParent in the opposite order, so the two must change together: (5, 2) in the
// example there goes back through (0, 2) and (2, 0) to (1, 0).
Vec3 Transform::ParentToLocal(Vec3 p) const {
  const Vec2 r = Rotate({p.x - localPosition.x, p.y - localPosition.y}, -localRotation);
  return {SafeDivide(r.x, localScale.x), SafeDivide(r.y, localScale.y), SafeDivide(p.z - localPosition.z, localScale.z)};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  const Vec3 inParent = LocalToParent(local);
  return m_parent ? m_parent->TransformPoint(inParent) : inParent;
}

// The recursion reaches the root before any conversion happens, so the point is taken down one
// level at a time, from the root's space to this one.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return ParentToLocal(m_parent ? m_parent->InverseTransformPoint(world) : world);
}

Vec3 Transform::position() const { return m_parent ? m_parent->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vec3 world) {
  localPosition = m_parent ? m_parent->InverseTransformPoint(world) : world;
}

// A plain sum of degrees that is not wrapped: 270 under a parent at 180 reads as 450.
float Transform::rotation() const { return m_parent ? m_parent->rotation() + localRotation : localRotation; }

void Transform::SetRotation(float worldDegrees) {
  localRotation = m_parent ? worldDegrees - m_parent->rotation() : worldDegrees;
}

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1), a child turned by 90
// degrees still reads (2, 1).
Vec3 Transform::lossyScale() const {
  if (!m_parent) return localScale;
  const Vec3 p = m_parent->lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

// Gives the live list, chosen by the present m_parent, so SetParent has to fetch the old list
// before it changes that pointer.
std::vector<Transform*>& Transform::SiblingList() const {
  return m_parent ? m_parent->m_children : gameObject()->scene()->m_roots;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == m_parent) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  GameObject* go = gameObject();
  if (newParent && newParent->gameObject()->scene() != go->scene()) {
    // An object lives in one scene; moving under a parent of another scene moves it there.
    if (!m_parent) go->scene()->MoveRootTo(go, *newParent->gameObject()->scene());
  }
  // Read before relinking, because these getters go through m_parent and would answer for the new
  // parent afterwards.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = go->activeInHierarchy();

  std::vector<Transform*>& oldSiblings = SiblingList();
  oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
  m_parent = newParent;
  SiblingList().push_back(this);
  ++s_parentChanges;
  ++s_structureChanges;

  // Turns the saved world values into local ones under the new parent: a world scale of 2 under a
  // parent scaled 4 becomes 0.5. Otherwise the local values stay and the object moves with its new
  // frame.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    if (newParent) {
      const Vec3 p = newParent->lossyScale();
      localScale = {SafeDivide(worldScale.x, p.x), SafeDivide(worldScale.y, p.y), SafeDivide(worldScale.z, p.z)};
    } else {
      localScale = worldScale;
    }
  }

  const bool nowActive = go->activeInHierarchy();
  // Comes last, so that lifecycle code sees the finished hierarchy and placement; nothing runs if
  // the effective active state did not change.
  if (wasActive != nowActive && Lifecycle::IsLive(go)) {
    if (nowActive)
      Lifecycle::ActivateTree(go);
    else
      Lifecycle::DeactivateTree(go);
  }
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return m_children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>& siblings = SiblingList();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& siblings = SiblingList();
  siblings.erase(siblings.begin() + GetSiblingIndex());
  // Clamped after the removal, so the index counts places among the other siblings: moving A to 2
  // in A, B, C leaves B, C and then gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->m_parent)
    if (t == ancestor) return true;
  return false;
}

// Takes one name per round and follows the first child that matches, without going back: if two
// children are called Arm and only the second has a Hand, "Arm/Hand" finds nothing. An empty path
// gives null, not this transform.
Transform* Transform::Find(std::string_view nameOrPath) const {
  const Transform* current = this;
  while (!nameOrPath.empty() && current) {
    const size_t slash = nameOrPath.find('/');
    const std::string_view name = nameOrPath.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->m_children)
      if (child->gameObject()->name == name) {
        next = child;
        break;
      }
    current = next;
    nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}
