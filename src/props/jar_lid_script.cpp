/*
 * Closes a coin box when a lid is placed. The component subscribes to the placement area on its
 * own object while enabled, and the event handler stops the lid and coins from being dragged and
 * shuts the opening.
 */
#include "props/jar_lid_script.h"

#include "core/interactable.h"
#include "core/placing_object_data.h"
#include "core/sound_manager.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "shell/game_manager.h"

void JarLidScript::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("coinBox", coinBox);
  v("coinCollider", coinCollider);
  v("lidOnSound", lidOnSound);
}

void JarLidScript::OnEnable() {
  if (auto* area = GetComponent<PlacingObjectData>()) area->OnObjectPlaced.Add(this, &JarLidScript::OnObjectPlaced);
}

void JarLidScript::OnDisable() {
  if (auto* area = GetComponent<PlacingObjectData>()) area->OnObjectPlaced.Remove(this, &JarLidScript::OnObjectPlaced);
}

// Coins already lying in the box are held from the start, without waiting for a lid.
void JarLidScript::Start() { HoldCoins(); }

void JarLidScript::OnObjectPlaced(Transform* parentX) {
  GameManager::lidOff = false;
  // With no parent or no child the lid step is skipped, but the sound, the coins and the opening
  // are still dealt with.
  if (parentX && parentX->childCount() > 0) {
    if (Interactable* lid = parentX->GetChild(0)->gameObject()->GetComponent<Interactable>())
      lid->isAllowToDrag = false;
  }
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(lidOnSound);
  HoldCoins();
  if (GameObject* opening = coinCollider.Get()) {
    if (Collider2D* collider = opening->GetComponent<Collider2D>()) collider->SetEnabled(false);
  }
}

void JarLidScript::HoldCoins() {
  GameObject* holder = coinBox.Get();
  if (!holder) return;
  for (Transform* slot : holder->transform()->children()) {
    if (slot->childCount() != 1) continue;
    if (Interactable* coin = slot->GetChild(0)->gameObject()->GetComponent<Interactable>()) coin->isAllowToDrag = false;
  }
}
