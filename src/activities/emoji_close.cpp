#include "activities/emoji_close.h"

#include "characters/character_manager.h"
#include "core/camera_controller.h"
#include "core/enable_disable_items.h"
#include "core/sound_manager.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween_shortcuts.h"
#include "shell/game_manager.h"

namespace {

constexpr float kShrinkSeconds = 0.2f;  // per choice, one after another: 1 s for five

void SetColliderEnabled(GameObject* object, bool enabled) {
  if (!object) return;
  if (auto* collider = object->GetComponent<Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace

void emoji_close::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("clickSound", clickSound);
  v("index", index);
  v("buttons", buttons);
  v("other_obj", other_obj);
}

void emoji_close::StartActivity() {
  SetColliderEnabled(gameObject(), false);
  EnableDisableItems* blocker = EnableDisableItems::instance;
  if (blocker) blocker->DisableInteractiveItems();
  if (!GameManager::isEmojo || GameManager::touch_count != 1) {
    // No menu is open to close: the block just taken would otherwise hold the room for good.
    if (blocker) blocker->EnableInteractiveItems();
    return;
  }
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(clickSound);
  // A choice tapped while the menu closes would punch back up from under the shrinking and stay
  // shown: the choices take no taps until the end, which enables them again.
  for (const Ref<GameObject>& choice : buttons) SetColliderEnabled(choice.Get(), false);
  ShrinkChoice(static_cast<int>(buttons.size()) - 1);
}

void emoji_close::StopActivity() { CameraController::stop = false; }

void emoji_close::ShrinkChoice(int i) {
  // A missing choice is passed over; the others still close in their time.
  while (i >= 0 && !buttons[i]) --i;
  if (i < 0) {
    Closed();
    return;
  }
  Ref<emoji_close> self(this);
  DOScale(buttons[i]->transform(), 0.0f, kShrinkSeconds).OnComplete([self, i] {
    if (emoji_close* close = self.Get()) close->ShrinkChoice(i - 1);
  });
}

void emoji_close::Closed() {
  GameManager::touch_count = 0;
  GameManager::isEmojo = false;
  if (Transform* character = transform()->parent()) {
    if (auto* manager = character->gameObject()->GetComponent<CharacterManager>()) manager->is_check = false;
  }
  for (const Ref<GameObject>& choice : buttons) SetColliderEnabled(choice.Get(), true);
  SetColliderEnabled(other_obj.Get(), true);
  if (EnableDisableItems* blocker = EnableDisableItems::instance) blocker->EnableInteractiveItems();
}
