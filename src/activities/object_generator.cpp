#include "activities/object_generator.h"

#include "core/camera_controller.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/world/world.h"

namespace {

// Object names the content gives the generators that behave differently.
constexpr const char* kFoodGroup = "AllFoods";                // a group of food generators
constexpr const char* kCoffeeButton = "CoffeeMachineButton";  // hands out cups that stay put
constexpr float kResetSeconds = 0.5f;                         // game time a tapped generator stays untappable

void SetColliderEnabled(const Transform* t, bool enabled) {
  if (!t) return;
  if (Collider2D* collider = t->gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(enabled);
}

void SetDraggable(GameObject& object, bool draggable) {
  if (Interactable* interactable = object.GetComponent<Interactable>()) interactable->isAllowToDrag = draggable;
}

}  // namespace

void ObjectGenerator::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("arrayOfObjectsHolding", arrayOfObjectsHolding);
  v("isObjectToHideAutoAtStart", isObjectToHideAutoAtStart);
  v("currentIndexToActive", currentIndexToActive);
  v("instantiationPoint", instantiationPoint);
  v("isGenerateInfinite", isGenerateInfinite);
  v("isObjectPickWhenClick", isObjectPickWhenClick);
  v("tappingSound", tappingSound);
  v("PS", PS);
}

void ObjectGenerator::Methods(MethodVisitor& v) { v("ResetObject", this, &ObjectGenerator::ResetObject); }

void ObjectGenerator::Start() {
  for (const Ref<GameObject>& ref : arrayOfObjectsHolding) {
    GameObject* object = ref.Get();
    if (!object) continue;
    SetDraggable(*object, false);
    if (isObjectToHideAutoAtStart) object->SetActive(false);
  }
}

void ObjectGenerator::StartActivity() {
  if (!enabled()) return;
  CameraController::stop = true;
  if (ItemMover::selectedItem) return;

  if (tappingSound) {
    if (ParticleSystem* ps = PS.Get()) ps->Play();
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(tappingSound);
  }

  const int poolSize = static_cast<int>(arrayOfObjectsHolding.size());
  if (currentIndexToActive >= poolSize) {
    if (!isGenerateInfinite) {
      ReleaseNextChild();
      return;
    }
    currentIndexToActive = 0;
  }
  // A negative index (from a scene file) names no pool object, and an empty pool has none.
  if (currentIndexToActive < 0 || poolSize == 0) return;

  if (GameObject* object = arrayOfObjectsHolding[static_cast<size_t>(currentIndexToActive)].Get()) HandOut(*object);

  ++currentIndexToActive;
  SetOwnColliderEnabled(false);
  if (InFoodGroup()) CloseFoodGroup(*transform()->parent());
  Invoke("ResetObject", kResetSeconds);
}

void ObjectGenerator::HandOut(GameObject& object) {
  Transform* t = object.transform();
  // Taken from wherever it is: a fall or a move into a point still under way would carry it off
  // again, and what that move held back (a hand's character) is given back, as a pick-up does.
  DOKill(&object);
  Interactable* interactable = object.GetComponent<Interactable>();
  if (interactable) interactable->AbandonPendingPlacement();
  t->SetParent(nullptr, true);
  object.SetActive(true);
  if (gameObject()->name != kCoffeeButton && interactable) interactable->isAllowToDrag = true;

  if (isObjectPickWhenClick) {
    Camera* camera = Camera::main();
    if (camera) {
      const Vec2 pointer = Input::Current().mousePosition();
      Vec3 at = camera->ScreenToWorldPoint(Vec3(pointer.x, pointer.y, 0));
      at.z = 0;
      t->SetPosition(at);
    }
    if (ItemMover* mover = ItemMover::instance.get()) mover->PickUp(object);
  } else if (const Transform* point = instantiationPoint.Get()) {
    t->SetPosition(point->position());
  }
}

void ObjectGenerator::ReleaseNextChild() {
  Transform* self = transform();
  if (self->childCount() < 2) return;
  Transform* child = self->GetChild(1);
  GameObject& object = *child->gameObject();
  object.SetActive(true);
  if (const Transform* point = instantiationPoint.Get()) child->SetPosition(point->position());
  SetDraggable(object, true);
  child->SetParent(nullptr, true);
}

void ObjectGenerator::CloseFoodGroup(Transform& group) {
  for (const Transform* food : group.children()) SetColliderEnabled(food, false);
  Transform* around = group.parent();
  if (!around) return;
  if (around->childCount() > 4) SetColliderEnabled(around->GetChild(4), true);
  if (around->childCount() > 2) {
    const Transform* holder = around->GetChild(2);
    if (holder->childCount() > 0) {
      GameObject& home = *holder->GetChild(0)->gameObject();
      home.SetActive(true);
      // One hidden since the room opened has only now woken: it never left home, and it learns
      // where home is on its first frame, so sending it there now would use a home not yet known.
      Interactable* interactable = home.GetComponent<Interactable>();
      if (interactable && interactable->isStarted()) interactable->ResetMe();
    }
  }
}

void ObjectGenerator::StopActivity() {
  if (World::Current().prefs().GetInt(pref_keys::CharacterMode) == 0) CameraController::stop = false;
}

void ObjectGenerator::ResetObject() {
  if (!InFoodGroup()) SetOwnColliderEnabled(true);
}

bool ObjectGenerator::InFoodGroup() const {
  const Transform* parent = transform()->parent();
  return parent && parent->gameObject()->name == kFoodGroup;
}

void ObjectGenerator::SetOwnColliderEnabled(bool enabled) { SetColliderEnabled(transform(), enabled); }
