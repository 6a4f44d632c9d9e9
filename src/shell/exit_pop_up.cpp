/*
 * Shows and hides the exit question, with the scene's items blocked while it is up. The panel's
 * own active flag records whether it is shown: Start clears it, OnBackKey, reached through the
 * shared back-key step, tests it before opening, and NoButton clears it again and unblocks the
 * items.
 */
#include "shell/exit_pop_up.h"

#include "core/enable_disable_items.h"
#include "core/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device_services.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/world/world.h"
#include "shell/back_key.h"
#include "shell/game_manager.h"

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* go = object.Get()) go->SetActive(shown);
}

void PlayClick() {
  if (SoundManager* sounds = SoundManager::instance) sounds->PlayEffect(sounds->buttonClick);
}

}  // namespace

void ExitPopUp::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("ExitPopBg", ExitPopBg);
  v("blackTexture", blackTexture);
  v("arrayOfButtonsToHide", arrayOfButtonsToHide);
  v("pp_Page", pp_Page);
  v("buttonAudioSource", buttonAudioSource);
  v("buttonClickSound", buttonClickSound);
}

void ExitPopUp::Methods(MethodVisitor& v) {
  v("YesButton", this, &ExitPopUp::YesButton);
  v("NoButton", this, &ExitPopUp::NoButton);
}

void ExitPopUp::Start() {
  SetShown(ExitPopBg, false);
  SetShown(blackTexture, false);
}

void ExitPopUp::Update() { BackKey::Step(*this); }

bool ExitPopUp::IsShown() const {
  // The panel's own flag is read, so an inactive parent does not make an open question count as
  // closed.
  const GameObject* panel = ExitPopBg.Get();
  return panel && panel->activeSelf();
}

void ExitPopUp::OnBackKey() {
  // True means armed here: while the flag is false the press is ignored. NoButton leaves the flag
  // alone, so a later press can ask again.
  if (!GameManager::stopEscacpe || IsShown()) return;
  GameManager::stopEscacpe = true;
  Debug::Log("Exit Button Pressed");
  SetShown(ExitPopBg, true);
  SetShown(blackTexture, true);
  if (EnableDisableItems* items = EnableDisableItems::instance) items->DisableInteractiveItems();
}

void ExitPopUp::YesButton() {
  PlayClick();
  World::Current().device().Quit();
}

void ExitPopUp::NoButton() {
  PlayClick();
  SetShown(ExitPopBg, false);
  SetShown(blackTexture, false);
  if (EnableDisableItems* items = EnableDisableItems::instance) items->EnableInteractiveItems();
}
