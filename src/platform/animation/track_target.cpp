/*
 * Binds one animation track to the transform, sprite renderer or colour owner it animates, and
 * reads or writes the value there. Resolve looks the objects up by path and stores handles; Write
 * and Read check these on use, so a destroyed target is passed over. IsStale tells the animator
 * when a binding that once worked has to be looked up again.
 */
#include "platform/animation/track_target.h"

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_color_target.h"

namespace {

// The first component of `go` that has a colour the animation may fade.
Component* FirstColorOwner(const GameObject* go, TweenColorTarget*& color) {
  // Component order decides when several have a colour. The match is handed out twice: as a
  // Component for the handle, and as the colour interface for the calls.
  for (const auto& c : go->components()) {
    if (auto* target = dynamic_cast<TweenColorTarget*>(c.get())) {
      color = target;
      return c.get();
    }
  }
  color = nullptr;
  return nullptr;
}

}  // namespace

void TrackTarget::Clear() {
  m_transform.Reset();
  m_sprite.Reset();
  m_colorOwner.Reset();
  m_color = nullptr;
  m_resolved = false;
}

bool TrackTarget::Resolve(Transform* root, const AnimationTrack& track) {
  // Cleared first, so a failed lookup leaves the target unresolved instead of bound to its
  // previous object.
  Clear();
  if (!root) return false;
  Transform* t = track.path.empty() ? root : root->Find(track.path);
  if (!t) return false;
  if (track.property == AnimatedProperty::Sprite) {
    SpriteRenderer* renderer = t->gameObject()->GetComponent<SpriteRenderer>();
    if (!renderer) return false;
    m_sprite = renderer;
  } else if (track.property == AnimatedProperty::ColorAlpha) {
    Component* owner = FirstColorOwner(t->gameObject(), m_color);
    if (!owner) return false;
    // m_color is a plain pointer into this component, so the handle is what tells whether it may
    // still be followed.
    m_colorOwner = owner;
  }
  // Set only after the needed component was found; until then Write and Read have no transform and
  // do nothing.
  m_transform = t;
  m_resolved = true;
  return true;
}

bool TrackTarget::IsStale(const Transform* root) const {
  // A target that was never found does not count as stale, or its clip would be resolved again on
  // every advance.
  if (!m_resolved) return false;
  const Transform* t = m_transform.Get();
  if (!t || !t->IsChildOf(root)) return true;
  // A set id whose object is gone means the component was destroyed; a null id only means this
  // track does not use one.
  if (!m_sprite.Id().IsNull() && !m_sprite.Get()) return true;
  return !m_colorOwner.Id().IsNull() && !m_colorOwner.Get();
}

bool TrackTarget::SameTarget(const TrackTarget& other) const {
  // The property is not part of this: position and rotation tracks on one transform compare equal,
  // so DefaultPose checks the property itself.
  return m_transform == other.m_transform && m_sprite == other.m_sprite && m_colorOwner == other.m_colorOwner;
}

void TrackTarget::Write(AnimatedProperty property, bool writesZ, const AnimatedValue& value) const {
  Transform* t = m_transform.Get();
  if (!t) return;
  switch (property) {
    case AnimatedProperty::LocalPosition:
      // Keys without z keep the current depth: writing [1, 2] to a transform at z 5 gives (1, 2,
      // 5).
      t->localPosition = {value.vector.x, value.vector.y, writesZ ? value.vector.z : t->localPosition.z};
      return;
    case AnimatedProperty::LocalPositionX: t->localPosition.x = value.number; return;
    case AnimatedProperty::LocalPositionY: t->localPosition.y = value.number; return;
    case AnimatedProperty::LocalRotation: t->localRotation = value.number; return;
    case AnimatedProperty::LocalScale:
      t->localScale = {value.vector.x, value.vector.y, writesZ ? value.vector.z : t->localScale.z};
      return;
    case AnimatedProperty::LocalScaleX: t->localScale.x = value.number; return;
    case AnimatedProperty::LocalScaleY: t->localScale.y = value.number; return;
    case AnimatedProperty::Active:
      // The pose is written on each advance that moves, so comparing first keeps SetActive for
      // real changes.
      if (t->gameObject()->activeSelf() != value.flag) t->gameObject()->SetActive(value.flag);
      return;
    case AnimatedProperty::Sprite:
      // Only on a change: copying the asset reference copies its path, which may allocate.
      if (SpriteRenderer* r = m_sprite.Get(); r && value.sprite && r->sprite.raw() != value.sprite->raw())
        r->sprite = *value.sprite;
      return;
    case AnimatedProperty::ColorAlpha:
      if (m_colorOwner.Get()) {
        Color c = m_color->GetTweenColor();
        if (c.a != value.number) {
          c.a = value.number;
          m_color->SetTweenColor(c);
        }
      }
      return;
  }
}

AnimatedValue TrackTarget::Read(AnimatedProperty property, AssetRef<Sprite>& spriteOut) const {
  AnimatedValue v;
  const Transform* t = m_transform.Get();
  if (!t) return v;
  switch (property) {
    case AnimatedProperty::LocalPosition: v.vector = t->localPosition; break;
    case AnimatedProperty::LocalPositionX: v.number = t->localPosition.x; break;
    case AnimatedProperty::LocalPositionY: v.number = t->localPosition.y; break;
    case AnimatedProperty::LocalRotation: v.number = t->localRotation; break;
    case AnimatedProperty::LocalScale: v.vector = t->localScale; break;
    case AnimatedProperty::LocalScaleX: v.number = t->localScale.x; break;
    case AnimatedProperty::LocalScaleY: v.number = t->localScale.y; break;
    case AnimatedProperty::Active: v.flag = t->gameObject()->activeSelf(); break;
    case AnimatedProperty::Sprite:
      if (const SpriteRenderer* r = m_sprite.Get()) spriteOut = r->sprite;
      // The value only borrows `spriteOut`, so its sprite pointer is good no longer than the
      // caller's reference.
      v.sprite = &spriteOut;
      break;
    case AnimatedProperty::ColorAlpha:
      if (m_colorOwner.Get()) v.number = m_color->GetTweenColor().a;
      break;
  }
  return v;
}
