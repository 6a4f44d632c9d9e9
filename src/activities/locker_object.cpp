/*
 * Switches a container between open and closed, keeping its look, its box collider and the use of
 * its contents in step. StartActivity and the CurrentState setter store the new state first, then
 * call OpenTheLocker or CloseTheLocker, which apply a state without storing it. Both go through
 * ShowLook and the lock or unlock step, and SetObjectsDraggable walks the areas' contents.
 * Unlocking is split in time: the areas work at once, while the objects wait for a delayed
 * ActivateButtons, which locking cancels.
 */
#include "activities/locker_object.h"

#include "activities/tap_guard.h"
#include "core/camera_controller.h"
#include "core/interactable.h"
#include "core/placing_object_data.h"
#include "core/sound_manager.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr float kFreeObjectsAfterSeconds = 0.1f;  // game time from opening until the contents can be taken

void PlayEffect(const AssetRef<AudioClip>& clip) {
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(clip);
}

}  // namespace

void LockerObject::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("currentState", currentState);
  v("arrayOfAreaUnderConsidration", arrayOfAreaUnderConsidration);
  v("isToHideAlsoWhenClosed", isToHideAlsoWhenClosed);
  v("openStateImage", openStateImage);
  v("closeStateImage", closeStateImage);
  v("openStateObject", openStateObject);
  v("closeStateObject", closeStateObject);
  v("openOffset", openOffset);
  v("openSize", openSize);
  v("closeOffset", closeOffset);
  v("closeSize", closeSize);
  v("openingSound", openingSound);
  v("closingSound", closingSound);
}

// ActivateButtons is also scheduled and cancelled by this name, so the strings in LockObjects and
// UnlockObjects have to match it.
void LockerObject::Methods(MethodVisitor& v) {
  v("StartActivity", this, &LockerObject::StartActivity);
  v("StopActivity", this, &LockerObject::StopActivity);
  v("OpenTheLocker", this, &LockerObject::OpenTheLocker);
  v("CloseTheLocker", this, &LockerObject::CloseTheLocker);
  v("LockObjects", this, &LockerObject::LockObjects);
  v("UnlockObjects", this, &LockerObject::UnlockObjects);
  v("ActivateButtons", this, &LockerObject::ActivateButtons);
}

void LockerObject::Start() {
  LockObjects();
  // CloseTheLocker leaves currentState alone, so it is written here; a scene value of open would
  // otherwise make the first tap close an already closed locker.
  currentState = lockerState::close;
  CloseTheLocker();
}

void LockerObject::StartActivity() {
  if (TapGuardBlocks(*this)) return;
  CameraController::stop = true;
  if (currentState == lockerState::close) {
    Debug::Log("contains On Close");
    PlayEffect(openingSound);
    currentState = lockerState::open;
    OpenTheLocker();
  } else {
    Debug::Log("contains On Open");
    PlayEffect(closingSound);
    currentState = lockerState::close;
    CloseTheLocker();
  }
}

void LockerObject::StopActivity() { CameraController::stop = false; }

// The old value is not compared, so writing the same state again applies it again.
void LockerObject::CurrentState(lockerState value) {
  currentState = value;
  if (value == lockerState::close) {
    CloseTheLocker();
  } else {
    OpenTheLocker();
  }
}

void LockerObject::OpenTheLocker() {
  ShowLook(true);
  if (BoxCollider2D* box = gameObject()->GetComponent<BoxCollider2D>()) {
    box->offset = openOffset;
    box->size = openSize;
  }
  UnlockObjects();
}

void LockerObject::CloseTheLocker() {
  LockObjects();
  ShowLook(false);
  if (BoxCollider2D* box = gameObject()->GetComponent<BoxCollider2D>()) {
    box->offset = closeOffset;
    box->size = closeSize;
  }
}

void LockerObject::LockObjects() {
  // An opening just before would free the contents of the now closed locker when its delay ran out.
  CancelInvoke("ActivateButtons");
  SetObjectsDraggable(false);
  for (const Ref<Collider2D>& ref : arrayOfAreaUnderConsidration) {
    Collider2D* area = ref.Get();
    if (!area) continue;
    area->SetEnabled(false);
    if (isToHideAlsoWhenClosed) area->gameObject()->SetActive(false);
  }
}

void LockerObject::UnlockObjects() {
  Invoke("ActivateButtons", kFreeObjectsAfterSeconds);
  for (const Ref<Collider2D>& ref : arrayOfAreaUnderConsidration) {
    Collider2D* area = ref.Get();
    if (!area) continue;
    area->SetEnabled(true);
    if (isToHideAlsoWhenClosed) area->gameObject()->SetActive(true);
  }
}

void LockerObject::ActivateButtons() { SetObjectsDraggable(true); }

void LockerObject::SetObjectsDraggable(bool draggable) {
  for (const Ref<Collider2D>& ref : arrayOfAreaUnderConsidration) {
    const Collider2D* area = ref.Get();
    // An empty reference and an area without PlacingObjectData both end up as null here and are
    // skipped.
    const PlacingObjectData* data = area ? area->gameObject()->GetComponent<PlacingObjectData>() : nullptr;
    if (!data) continue;
    if (!data->arrayOfPoints.empty()) {
      m_found.clear();
      // This search goes below the direct children, unlike the other branch: there an Interactable
      // two levels down keeps its flag.
      area->gameObject()->GetComponentsInChildren<Interactable>(m_found);
      for (Interactable* interactable : m_found) interactable->isAllowToDrag = draggable;
    } else {
      for (Transform* child : area->transform()->children()) {
        if (Interactable* interactable = child->gameObject()->GetComponent<Interactable>())
          interactable->isAllowToDrag = draggable;
      }
    }
  }
}

void LockerObject::ShowLook(bool open) {
  // With a sprite renderer present, the two scene objects are not touched.
  if (SpriteRenderer* renderer = gameObject()->GetComponent<SpriteRenderer>()) {
    renderer->sprite = open ? openStateImage : closeStateImage;
    // Example: an order of 5 in the scene becomes 4 when Start closes the locker, stays 4 if it is
    // closed again, and returns to 5 on opening.
    if (open != m_lookOpen) renderer->sortingOrder += open ? 1 : -1;
  } else {
    if (GameObject* closed = closeStateObject.Get()) closed->SetActive(!open);
    if (GameObject* opened = openStateObject.Get()) opened->SetActive(open);
  }
  m_lookOpen = open;
}
