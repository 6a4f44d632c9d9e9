/*
 * Looks up the one object on the skateboard's seat and switches whether it may be dragged, while
 * turning this component on or off does the same to the collider beside it. Both event handlers
 * find the rider afresh, so none is remembered between the two calls.
 */
#include "characters/animation_script.h"

#include "core/interactable.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"

void AnimationScript::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("skateBoard", skateBoard);
}

void AnimationScript::Methods(MethodVisitor& v) {
  v("CheckCharacter", this, &AnimationScript::CheckCharacter);
  v("CheckCharacter1", this, &AnimationScript::CheckCharacter1);
}

void AnimationScript::OnEnable() { SetColliderEnabled(true); }

void AnimationScript::OnDisable() { SetColliderEnabled(false); }

void AnimationScript::CheckCharacter() {
  if (Interactable* rider = Rider()) rider->isAllowToDrag = false;
}

void AnimationScript::CheckCharacter1() {
  if (Interactable* rider = Rider()) rider->isAllowToDrag = true;
}

void AnimationScript::SetColliderEnabled(bool enabled) {
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(enabled);
}

Interactable* AnimationScript::Rider() const {
  const GameObject* board = skateBoard.Get();
  // Without a board or a seat there is no rider, and both callers then do nothing.
  if (!board || board->transform()->childCount() == 0) return nullptr;
  const Transform* seat = board->transform()->GetChild(0);
  // Two objects on the seat give null as well, since the count must be exactly one.
  if (seat->childCount() != 1) return nullptr;
  const GameObject* rider = seat->GetChild(0)->gameObject();
  // A character's own component first: its root may carry other interactables beside it.
  if (Interactable* character = FindCharacterManager(rider)) return character;
  return rider->GetComponent<Interactable>();
}
