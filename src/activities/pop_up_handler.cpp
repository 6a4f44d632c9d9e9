/*
 * Turns UI button presses into changes on configured scene objects: a handler plays the click,
 * then shows or hides objects and, for a choice, sets which buttons can be pressed. The handlers
 * are published by name in Methods and keep no state between calls, so they may run in any order.
 */
#include "activities/pop_up_handler.h"

#include "core/sound_manager.h"
#include "platform/data/method_visitor.h"
#include "platform/object/game_object.h"
#include "platform/ui/button.h"

namespace {

void PlayClick() {
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(sound->buttonClick);
}

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void PopUp_Handler::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("selected_btns", selected_btns);
  v("selected_images", selected_images);
  v("popUp", popUp);
  v("close", close);
  v("open", open);
}

void PopUp_Handler::Methods(MethodVisitor& v) {
  v("ButtonPressed", this, &PopUp_Handler::ButtonPressed);
  v("TickPressed", this, &PopUp_Handler::TickPressed);
  v("OpenBook", this, &PopUp_Handler::OpenBook);
}

void PopUp_Handler::ButtonPressed(int index) {
  PlayClick();
  // An index outside the list matches no entry: with 3 buttons, 5 leaves them all pressable and,
  // below, hides the pictures.
  for (int i = 0; i < static_cast<int>(selected_btns.size()); ++i) {
    GameObject* o = selected_btns[i].Get();
    if (Button* button = o ? o->GetComponent<Button>() : nullptr) button->interactable = i != index;
  }
  for (int i = 0; i < static_cast<int>(selected_images.size()); ++i) SetActive(selected_images[i], i == index);
}

void PopUp_Handler::TickPressed() {
  PlayClick();
  SetActive(popUp, false);
}

void PopUp_Handler::OpenBook() {
  PlayClick();
  SetActive(close, true);
  SetActive(open, false);
}
