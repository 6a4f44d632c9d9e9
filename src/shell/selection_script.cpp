/*
 * Runs the room list from arrival to departure. Start reads the saved Scroll flag and either makes
 * the buttons pressable at once or leaves that to MoveScroll, which does it when its demonstration
 * ends. LevelSelection then locks the rooms and hands the scene number to SceneTransition.
 */
#include "shell/selection_script.h"

#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "platform/ads/ad_layer.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/prefs/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/scrollbar.h"
#include "platform/world/world.h"
#include "shell/game_manager.h"
#include "shell/scene_transition.h"
#include "shell/screen_fader.h"

void Selection_Script::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("scroll", scroll);
  v("settingBtn", settingBtn);
  v("levels", levels);
  v("levelHandler", levelHandler);
  v("interactableObj", interactableObj);
  v("number", number);
  v("levelSelection", levelSelection);
}

void Selection_Script::Methods(MethodVisitor& v) { v("LevelSelection", this, &Selection_Script::LevelSelection); }

void Selection_Script::Start() {
  AdLayer& ads = World::Current().ads();
  if (ads.IsPresent()) {
    ads.ShowBanner();
    ads.HideCustomBanner();
  }
  // The flag is written at the end of MoveScroll, so a demonstration cut short by leaving the
  // scene plays again on the next visit.
  if (World::Current().prefs().GetInt(pref_keys::Scroll) == 0) {
    StartCoroutine(MoveScroll());
    return;
  }
  MakeButtonsPressable();
}

Routine Selection_Script::MoveScroll() {
  Scrollbar* bar = ScrollBar();
  if (!bar) {
    // Without a list to show, the rooms must still be choosable.
    Debug::Log("Selection_Script: no scroll bar on the second child of scroll");
    MakeButtonsPressable();
    co_return;
  }
  for (;;) {
    co_await WaitSeconds(0.01f);
    // Looked up again after each wait, because the scroll bar may have gone while the routine was
    // suspended.
    bar = ScrollBar();
    if (!bar) co_return;
    bar->SetValue(bar->value + 0.01f);
    if (bar->value >= 1) break;
  }
  // The way back is a single jump, not a second glide.
  bar->SetValue(0);
  MakeButtonsPressable();
  World::Current().prefs().SetInt(pref_keys::Scroll, 1);
}

Routine Selection_Script::GoBackToSelectionScene(int index) { return SceneTransition(index); }

void Selection_Script::LevelSelection(int index) {
  if (SoundManager* sounds = SoundManager::instance) sounds->PlayEffect(levelSelection);
  if (GameObject* button = settingBtn.Get()) button->SetActive(false);
  // Locked before the transition starts, so that a second tap during its waits cannot start
  // another one.
  LockRoomButtons();
  if (GameManager* manager = GameManager::instance) manager->ShowAdsOnScene();
  // SceneTransition sets the same direction, but after its 0.8 s button wait; setting it here
  // starts the darkening with the tap.
  if (ScreenFader* fader = ScreenFader::instance) fader->FadingDirection = 1;
  StartCoroutine(GoBackToSelectionScene(index));
}

// Switches the button components off instead of clearing interactable, the flag that
// MakeButtonsPressable sets.
void Selection_Script::LockRoomButtons() {
  for (const Ref<GameObject>& room : levelHandler)
    if (GameObject* go = room.Get())
      if (Button* button = go->GetComponent<Button>()) button->SetEnabled(false);
}

// Null when the list is gone, has fewer than two children, or its second child has no Scrollbar;
// callers must check.
Scrollbar* Selection_Script::ScrollBar() const {
  GameObject* list = scroll.Get();
  if (!list || list->transform()->childCount() < 2) return nullptr;
  return list->transform()->GetChild(1)->gameObject()->GetComponent<Scrollbar>();
}

void Selection_Script::MakeButtonsPressable() {
  for (const Ref<GameObject>& item : interactableObj)
    if (GameObject* go = item.Get())
      if (Button* button = go->GetComponent<Button>()) button->interactable = true;
}
