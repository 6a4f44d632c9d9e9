/*
 * Opens a menu as a chain of tweens: StartActivity claims the opening and blocks input, GrowChoice
 * calls itself from each tween's completion, and Opened publishes the open state and gives input
 * back. The static `opening` covers the time from the tap to Opened, and GameManager::isEmojo
 * takes over from there, so a second opening is refused throughout.
 */
#include "activities/emoji_handler.h"

#include <string>

#include "characters/character_manager.h"
#include "core/camera_controller.h"
#include "core/enable_disable_items.h"
#include "core/sound_manager.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween_shortcuts.h"
#include "shell/game_manager.h"

namespace {

constexpr int kChoices = 5;
constexpr float kGrowSeconds = 0.1f;  // per choice, one after another: 0.5 s for the menu

void SetColliderEnabled(GameObject* object, bool enabled) {
  if (!object) return;
  if (auto* collider = object->GetComponent<Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace

void Emoji_Handler::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("clickSound", clickSound);
  v("index", index);
  v("other_btn", other_btn);
}

void Emoji_Handler::StartActivity() {
  if (GameManager::isEmojo || opening) return;
  opening = this;
  Debug::Log(std::to_string(GameManager::touch_count));
  CameraController::stop = true;
  if (EnableDisableItems* blocker = EnableDisableItems::instance) blocker->DisableInteractiveItems();
  // Opened does not turn this back on: the button stays off while its menu is open, and
  // emoji_close enables it through its other_obj once the menu has shrunk.
  SetColliderEnabled(gameObject(), false);
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(clickSound);
  // A choice tapped while it grows would punch from a size the growing then overrides, and end
  // stuck at that size: the choices wait for the menu to be open.
  SetChoicesTappable(false);
  GrowChoice(0);
}

void Emoji_Handler::StopActivity() { CameraController::stop = false; }

void Emoji_Handler::SetChoicesTappable(bool tappable) {
  Transform* menu = transform();
  for (int i = 0; i < kChoices && i < menu->childCount(); ++i)
    SetColliderEnabled(menu->GetChild(i)->gameObject(), tappable);
}

void Emoji_Handler::GrowChoice(int i) {
  Transform* menu = transform();
  // Fewer than five children end the chain early: with three, i = 3 opens the menu after about 0.3
  // s, and with none Opened runs within the tap itself.
  if (i >= kChoices || i >= menu->childCount()) {
    Opened();
    return;
  }
  // The tween may outlive this component; the Ref then yields null and the chain ends.
  Ref<Emoji_Handler> self(this);
  DOScale(menu->GetChild(i), 1.0f, kGrowSeconds).OnComplete([self, i] {
    if (Emoji_Handler* handler = self.Get()) handler->GrowChoice(i + 1);
  });
}

void Emoji_Handler::Opened() {
  opening = nullptr;
  GameManager::touch_count = 1;
  Debug::Log(std::to_string(GameManager::touch_count));
  GameManager::isEmojo = true;
  if (Transform* character = transform()->parent()) {
    if (auto* manager = character->gameObject()->GetComponent<CharacterManager>()) manager->is_check = true;
  }
  SetChoicesTappable(true);
  SetColliderEnabled(other_btn.Get(), true);
  if (EnableDisableItems* blocker = EnableDisableItems::instance) blocker->EnableInteractiveItems();
}
