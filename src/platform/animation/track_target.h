#pragma once
// The live target of one animation track on one animator: found from the track's path once (at the
// animator's start, on Play, or when the target went away), checked cheaply each frame, written from
// the track's samples and read for the animator's default pose.

#include "platform/animation/animation_clip.h"
#include "platform/object/handle.h"

class Component;
class SpriteRenderer;
class Transform;
class TweenColorTarget;

class TrackTarget {
 public:
  // Looks the target up under `root` ("" is `root` itself), with the component the property needs
  // (the first SpriteRenderer for sprites, the first colour target for alpha). False when either is
  // missing; the track then does nothing.
  bool Resolve(Transform* root, const AnimationTrack& track);
  // It was resolved, and its object or component has since been destroyed or left `root`'s subtree.
  bool IsStale(const Transform* root) const;
  bool isResolved() const { return m_resolved; }
  void Clear();

  // Writes `value` to the target; vector properties leave z alone unless `writesZ`.
  void Write(AnimatedProperty property, bool writesZ, const AnimatedValue& value) const;
  // The target's current value of `property`; a sprite is copied into `spriteOut`.
  AnimatedValue Read(AnimatedProperty property, AssetRef<Sprite>& spriteOut) const;
  // Same object and, for component properties, same component: identifies a captured property.
  bool SameTarget(const TrackTarget& other) const;

  bool warned = false;  // the one debug line about a missing target was written

 private:
  Ref<Transform> m_transform;
  Ref<SpriteRenderer> m_sprite;
  Ref<Component> m_colorOwner;
  TweenColorTarget* m_color = nullptr;  // m_colorOwner seen as a colour target; valid while it lives
  bool m_resolved = false;
};
