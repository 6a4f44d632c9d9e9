/*
 * Keeps a multiple-choice pop-up in step with one press counter. ButtonPressed marks an entry
 * across three lists that share an index and, at the threshold, reveals the confirm button.
 * TickPressed puts the lists, the counter and that button back to their starting state, so the
 * pop-up can be used again.
 */
#include "activities/bowl_handler.h"

#include "core/sound_manager.h"
#include "platform/data/method_visitor.h"
#include "platform/object/game_object.h"
#include "platform/ui/button.h"

namespace {

constexpr int kTicksToConfirm = 4;

void PlayClick() {
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(sound->buttonClick);
}

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Null for an index outside the list or an entry that is gone; the helpers around it accept null,
// so a shorter list just shows nothing for that index.
GameObject* Entry(const std::vector<Ref<GameObject>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void SetButtonEnabled(GameObject* object, bool enabled) {
  if (Button* button = object ? object->GetComponent<Button>() : nullptr) button->SetEnabled(enabled);
}

}  // namespace

void BowlHandler::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("selected_btns", selected_btns);
  v("selected_images", selected_images);
  v("popUp", popUp);
  v("tick_btn", tick_btn);
  v("counter", counter);
  v("ticks", ticks);
}

void BowlHandler::Methods(MethodVisitor& v) {
  v("ButtonPressed", this, &BowlHandler::ButtonPressed);
  v("TickPressed", this, &BowlHandler::TickPressed);
}

void BowlHandler::ButtonPressed(int index) {
  PlayClick();
  ++counter;
  SetButtonEnabled(Entry(selected_btns, index), false);
  SetActive(Entry(ticks, index), true);
  SetActive(Entry(selected_images, index), true);
  // Presses one to three change nothing here; the fourth shows the button, which then stays until
  // TickPressed.
  if (counter == kTicksToConfirm) SetActive(tick_btn.Get(), true);
}

void BowlHandler::TickPressed() {
  PlayClick();
  SetActive(popUp.Get(), false);
  for (const Ref<GameObject>& button : selected_btns) SetButtonEnabled(button.Get(), true);
  for (const Ref<GameObject>& tick : ticks) SetActive(tick.Get(), false);
  for (const Ref<GameObject>& image : selected_images) SetActive(image.Get(), false);
  counter = 0;
  SetActive(tick_btn.Get(), false);
}
