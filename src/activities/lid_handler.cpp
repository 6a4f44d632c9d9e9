#include "activities/lid_handler.h"

#include "core/camera_controller.h"
#include "core/interactable.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/world/world.h"
#include "shell/game_manager.h"

namespace {

constexpr float kRise = 0.1f;   // world units up, off the jar's rim
constexpr float kAside = 0.8f;  // world units to the left
constexpr float kDrop = 2;      // world units down, beside the jar

void SetColliderEnabled(GameObject* object, bool enabled) {
  if (!object) return;
  if (Collider2D* collider = object->GetComponent<Collider2D>()) collider->SetEnabled(enabled);
}

Vec3 From(const Transform* t, float dx, float dy) {
  const Vec3 p = t->position();
  return Vec3(p.x + dx, p.y + dy, 0);
}

}  // namespace

void LidHandler::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("coinObject", coinObject);
  v("colliderArea", colliderArea);
  v("lidSound", lidSound);
}

void LidHandler::Awake() {
  // lidOff is the run's, but every lid of a room starts on its jar: a lid left off in the last
  // visit would otherwise keep every lid of this one from ever coming off. Once per scene, so a
  // lid woken later in the visit does not forget another one that is off now.
  const LidHandler* first = m_sceneLid.Get();
  if (first && first->gameObject()->scene() == gameObject()->scene()) return;
  m_sceneLid = this;
  GameManager::lidOff = false;
}

void LidHandler::StartActivity() {
  CameraController::stop = true;
  if (GameManager::lidOff) return;
  // Slid off and lying loose since: it is on no jar to come off, and another lid may have closed
  // the box meanwhile (clearing lidOff), which a second slide would open again from afar.
  if (m_slidOff && !transform()->parent()) return;
  SetColliderEnabled(gameObject(), false);
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(sound->buttonClick);
  DOMove(transform(), From(transform(), 0, kRise), GameManager::gameSpeed).OnComplete([this] { SlideAside(); });
}

void LidHandler::SlideAside() {
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(lidSound);
  DOMove(transform(), From(transform(), -kAside, 0), GameManager::gameSpeed).OnComplete([this] { DropDown(); });
}

void LidHandler::DropDown() {
  DOMove(transform(), From(transform(), 0, -kDrop), GameManager::gameSpeed).OnComplete([this] { LidIsOff(); });
}

void LidHandler::LidIsOff() {
  SetColliderEnabled(gameObject(), true);
  if (Interactable* lid = GetComponent<Interactable>()) lid->isAllowToDrag = true;
  if (GameObject* holder = coinObject.Get()) {
    for (Transform* slot : holder->transform()->children()) {
      if (slot->childCount() != 1) continue;
      if (Interactable* coin = slot->GetChild(0)->gameObject()->GetComponent<Interactable>())
        coin->isAllowToDrag = true;
    }
  }
  SetColliderEnabled(colliderArea.Get(), true);
  transform()->SetParent(nullptr, true);
  m_slidOff = true;
  GameManager::lidOff = true;
}

void LidHandler::StopActivity() {
  if (World::Current().prefs().GetInt(pref_keys::CharacterMode) == 0) CameraController::stop = false;
}
