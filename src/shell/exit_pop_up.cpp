#include "shell/exit_pop_up.h"

#include "core/enable_disable_items.h"
#include "core/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device_services.h"
#include "platform/input/input.h"
#include "platform/log/debug_log.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/world/world.h"
#include "shell/address_opener.h"
#include "shell/game_manager.h"
#include "shell/setting_script.h"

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

void ExitPopUp::Update() {
  if (!GameManager::stopEscacpe || !Input::Current().backKeyDown()) return;
  // The back key closes the "ask a grown-up" panel first; it is not also a request to leave.
  if (AddressOpener::IsAsking()) return;
  GameObject* panel = ExitPopBg.Get();
  if (panel && panel->activeSelf()) return;
  // The open settings panel pauses and covers the menu; asking to leave over it would stack both.
  if (SettingsPanelOpen()) return;
  GameManager::stopEscacpe = true;
  Debug::Log("Exit Button Pressed");
  SetShown(ExitPopBg, true);
  SetShown(blackTexture, true);
  if (EnableDisableItems* items = EnableDisableItems::instance) items->DisableInteractiveItems();
}

bool ExitPopUp::SettingsPanelOpen() {
  // Closed panels are inactive objects: the search takes them too and goes by the flag.
  m_settings.clear();
  FindObjectsOfType<SettingScript>(m_settings, true);
  for (const SettingScript* settings : m_settings)
    if (settings->settingPopUpEnabled) return true;
  return false;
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
