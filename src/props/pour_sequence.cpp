#include "props/pour_sequence.h"

#include <vector>

#include "core/camera_controller.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "core/layer_names.h"
#include "core/placing_object_data.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/routine.h"
#include "platform/tween/tween_shortcuts.h"

void PourSequence::Begin(GameObject& prop) {
  ItemMover::selectedItem = nullptr;
  m_prop = &prop;
}

void PourSequence::BeginFlight(GameObject& prop) {
  Begin(prop);
  SetOwnColliderEnabled(&prop, false);
  SetDragMinScaling(kPouringMinScaling);
  prop.transform()->localScale = Vec3{1, 1, 1};
}

void PourSequence::BeginGoingHome(GameObject& prop) {
  Begin(prop);
  if (Interactable* interactable = prop.GetComponent<Interactable>()) interactable->isAllowToDrag = false;
}

GameObject* PourSequence::prop() const { return m_prop.Get(); }

PourSequence::operator bool() const { return static_cast<bool>(m_prop); }

Routine PourSequence::MoveTo(Vec3 world, float seconds) {
  GameObject* prop = m_prop.Get();
  if (!prop) co_return;
  co_await Until(DOMove(prop->transform(), world, seconds));
}

Routine PourSequence::TiltTo(float degrees, float seconds) {
  GameObject* prop = m_prop.Get();
  if (!prop) co_return;
  co_await Until(DORotate(prop->transform(), degrees, seconds));
}

Routine PourSequence::FlyTo(Vec3 world, float seconds) {
  GameObject* prop = m_prop.Get();
  if (!prop) co_return;
  SetSpritesLayer(*prop, sorting_layers::DragLayer);
  co_await MoveTo(world, seconds);
}

void PourSequence::LandAndDrop(int ownOrder) {
  EnableCameraController();
  GameObject* prop = m_prop.Get();
  if (prop) {
    SetSpritesLayer(*prop, sorting_layers::DefaultLayer);
    if (Interactable* interactable = prop->GetComponent<Interactable>()) interactable->InteractedWith();
  }
  // The drop may have destroyed the prop (an area that swallows what it takes).
  if ((prop = m_prop.Get())) {
    if (ownOrder != kKeepOrder) {
      if (auto* sprite = prop->GetComponent<SpriteRenderer>()) sprite->sortingOrder = ownOrder;
    }
    SetOwnColliderEnabled(prop, true);
  }
  SetDragMinScaling(kRoomMinScaling);
  GiveBack();
}

void PourSequence::SendHome() {
  GameObject* prop = m_prop.Get();
  if (!prop) return;
  if (Interactable* interactable = prop->GetComponent<Interactable>()) interactable->ResetMe();
  GiveBack();
}

void PourSequence::GiveBack() {
  if (GameObject* prop = m_prop.Get()) OpenOwnAreas(*prop);
  m_prop = nullptr;
}

Routine Until(Tween handle) {
  // A copy of the parameter: clang 14, the web build's compiler, crashes splitting this coroutine
  // when the loop reads the parameter itself.
  const Tween tween = handle;
  while (tween.IsActive()) co_await NextFrame();
}

bool LooseWhileDragging(const GameObject& prop) {
  // The prop itself must be the one carried: a teapot or a bag lying loose on the floor, touched
  // by something else the finger carries, would take that thing from the finger and leave it
  // hanging on the drag layer with its drop never resolved.
  return prop.transform()->parent() == nullptr && ItemMover::selectedItem.Get() == &prop;
}

void SetDragMinScaling(float minScaling) {
  if (ItemMover* mover = ItemMover::instance) mover->minScaling = minScaling;
}

void EnableCameraController() {
  if (CameraController* camera = CameraController::instance) camera->SetEnabled(true);
}

void OpenOwnAreas(GameObject& prop) {
  static std::vector<PlacingObjectData*> areas;  // reused, as the sprites below
  areas.clear();
  prop.GetComponentsInChildren(areas, true);
  for (PlacingObjectData* area : areas) SetOwnColliderEnabled(area->gameObject(), true);
}

void SetSpritesLayer(GameObject& object, std::string_view layer) {
  // Reused: pours are rare, this only keeps each from allocating.
  static std::vector<SpriteRenderer*> sprites;
  sprites.clear();
  object.GetComponentsInChildren(sprites, true);
  for (SpriteRenderer* sprite : sprites) sprite->sortingLayerName = layer;
}

void SetOwnColliderEnabled(GameObject* object, bool enabled) {
  if (!object) return;
  if (Collider2D* collider = object->GetComponent<Collider2D>()) collider->SetEnabled(enabled);
}

void SetChildColliderEnabled(GameObject& object, int index, bool enabled) {
  Transform* t = object.transform();
  if (index >= t->childCount()) return;
  SetOwnColliderEnabled(t->GetChild(index)->gameObject(), enabled);
}
