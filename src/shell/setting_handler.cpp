/*
 * Opens and closes a panel by switching class-level and engine-wide state together: time scale,
 * listener volume, isDrag and GameManager::stopEscacpe. SettingPanel and CrossBtn are exact
 * opposites, so a value changed in one needs its counterpart in the other.
 */
#include "shell/setting_handler.h"

#include "platform/audio/audio_listener.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "shell/game_manager.h"

void SettingHandler::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("musicOn", musicOn);
  v("musicOff", musicOff);
  v("soundOn", soundOn);
  v("soundOff", soundOff);
  v("Setpanel", Setpanel);
  v("Home", Home);
  v("musicActive", musicActive);
  v("activeSound", activeSound);
}

void SettingHandler::Methods(MethodVisitor& v) {
  v("SettingPanel", this, &SettingHandler::SettingPanel);
  v("CrossBtn", this, &SettingHandler::CrossBtn);
  v("HomeButton", this, &SettingHandler::HomeButton);
}

void SettingHandler::SettingPanel() {
  GameManager::stopEscacpe = false;
  isDrag = true;
  Time::SetTimeScale(0);
  if (GameObject* panel = Setpanel.Get()) panel->SetActive(true);
  AudioListener::SetVolume(0);
}

void SettingHandler::CrossBtn() {
  GameManager::stopEscacpe = true;
  isDrag = false;
  Time::SetTimeScale(1);
  if (GameObject* panel = Setpanel.Get()) panel->SetActive(false);
  AudioListener::SetVolume(1);
}

// The time scale, the volume and isDrag outlive the scene, so they are restored before leaving;
// otherwise the next scene would start frozen and silent, with the main menu ignoring its buttons.
void SettingHandler::HomeButton() {
  GameManager::homeBtn = true;
  isDrag = false;
  Time::SetTimeScale(1);
  AudioListener::SetVolume(1);
}
