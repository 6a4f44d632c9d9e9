/*
 * Ties the jar's inner area to what its lid slot holds. Start applies the saved state, then Update
 * polls the slot, saves what it finds and applies it again, so the slot overrides the saved value
 * from the first unpaused frame that finds one. Both end in SetLocked.
 */
#include "props/jar_lid_handler.h"

#include "core/interactable.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/world/world.h"
#include "shell/game_manager.h"

namespace {

// The saved values, under the room scene's name and under the jar's: 1 open, 0 closed.
constexpr int kClosed = 0;
constexpr int kOpen = 1;

}  // namespace

void JarLidHandler::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("itemPlacingObject", itemPlacingObject);
  v("stop", stop);
}

void JarLidHandler::Start() {
  Preferences& prefs = World::Current().prefs();
  const int room = prefs.GetInt(World::Current().activeScene().name());
  if (room == kClosed) {
    SetLocked(true);
  } else if (room == kOpen) {
    const int jar = prefs.GetInt(gameObject()->name);
    if (jar == kClosed) SetLocked(true);
    if (jar == kOpen) SetLocked(false);
  }
}

void JarLidHandler::Update() {
  if (GameManager::gamePaused) return;
  Transform* self = transform();
  if (self->childCount() == 0) return;
  const Transform* slot = self->GetChild(0);
  // Only zero or one child decides anything; with two or more, the last state and saved value stay
  // as they are.
  if (slot->childCount() == 0) {
    World::Current().prefs().SetInt(gameObject()->name, kOpen);
    SetLocked(false);
    stop = true;
  } else if (slot->childCount() == 1) {
    World::Current().prefs().SetInt(gameObject()->name, kClosed);
    SetLocked(true);
  }
}

void JarLidHandler::SetLocked(bool locked) {
  GameObject* area = itemPlacingObject.Get();
  if (!area) return;
  if (Collider2D* collider = area->GetComponent<Collider2D>()) collider->SetEnabled(!locked);
  // Gathered afresh on each call, so an item put in or taken out since the last frame is handled
  // correctly.
  m_inside.clear();
  area->GetComponentsInChildren(m_inside, true);
  for (Interactable* item : m_inside) item->isAllowToDrag = !locked;
}
