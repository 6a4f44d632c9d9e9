#pragma once
// What a character holds: a hand, the eye area and the head area each hold one object as the only
// child of their first child, the point.

#include "core/interactable.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"

// The first child of an area's object: the point in which a held object sits; null without one.
inline Transform* PointOf(const GameObject* area) {
  if (!area || area->transform()->childCount() == 0) return nullptr;
  return area->transform()->GetChild(0);
}

// The object held in `point`: its first child's own Interactable; null when it holds nothing.
inline Interactable* HeldIn(const Transform* point) {
  if (!point || point->childCount() == 0) return nullptr;
  return point->GetChild(0)->gameObject()->GetComponent<Interactable>();
}
