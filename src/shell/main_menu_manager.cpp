/*
 * Runs the main menu: Start puts the device, music, panels, buttons and banners into their opening
 * state, and the other methods answer the buttons. Whether this is the first launch is read from
 * the saved preferences, while sound and advertisement settings come from GameManager's record.
 * GameManager::stopEscacpe is false while the policy panel is up and true again once it is
 * dismissed. Play leaves through the shared scene transition, and the rating button goes through
 * AddressOpener.
 */
#include "shell/main_menu_manager.h"

#include <string>

#include "core/enable_disable_items.h"
#include "core/pref_keys.h"
#include "platform/ads/ad_layer.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device_services.h"
#include "platform/input/input.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/world/world.h"
#include "shell/address_opener.h"
#include "shell/game_manager.h"
#include "shell/scene_transition.h"
#include "shell/setting_handler.h"

namespace {

// An unset or destroyed reference is skipped, so a scene may leave out any of these objects.
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* go = object.Get()) go->SetActive(shown);
}

// Turns off only the Button component; the object itself stays visible, unlike with SetShown.
void SetButtonEnabled(const Ref<GameObject>& object, bool enabled) {
  if (GameObject* go = object.Get())
    if (Button* button = go->GetComponent<Button>()) button->SetEnabled(enabled);
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void MainMenuManager::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("PakageID", PakageID);
  v("play", play);
  v("playPolicyPanel", playPolicyPanel);
  v("SettinBtn", SettinBtn);
  v("exitPanel", exitPanel);
  v("bgMusicInstance", bgMusicInstance);
  v("title", title);
  v("RateBTN", RateBTN);
  v("policyPanel", policyPanel);
  v("exitPopUp", exitPopUp);
  v("exitBtn", exitBtn);
  v("ExitPopBg", ExitPopBg);
  v("blackTexture", blackTexture);
}

void MainMenuManager::Methods(MethodVisitor& v) {
  v("Playbtn", this, &MainMenuManager::Playbtn);
  v("RateUs", this, &MainMenuManager::RateUs);
  v("PrivacyPanel", this, &MainMenuManager::PrivacyPanel);
  v("PolicyOk", this, &MainMenuManager::PolicyOk);
  v("ExitButtonPressed", this, &MainMenuManager::ExitButtonPressed);
}

void MainMenuManager::Start() {
  World& world = World::Current();
  world.device().SetKeepAwake(true);
  // One finger at a time, so two menu buttons cannot be pressed together.
  Input::Current().multiTouchEnabled = false;

  // The old music is destroyed at the end of this frame; the scene's own takes over at once.
  if (GameObject* old = bgMusic.Get(); old && old != bgMusicInstance.Get()) Destroy(old);
  bgMusic = bgMusicInstance;
  // Keeps the music object alive when the next scene loads, which is why a later Start has to
  // remove the old one itself.
  if (GameObject* music = bgMusic.Get()) DontDestroyOnLoad(music);

  SetShown(ExitPopBg, false);
  SetShown(blackTexture, false);

  // Switched-off music is given volume 0 rather than being stopped, so turning it on again needs
  // only a new volume.
  if (GameObject* music = bgMusic.Get())
    if (AudioSource* source = music->GetComponent<AudioSource>())
      source->SetVolume(GameManager::musicState ? GameManager::bgMusicVolume : 0.0f);

  Preferences& prefs = world.prefs();
  // The missing key marks the first launch. Writing it at once means the panel comes up by itself
  // only once, even if the player quits without answering.
  if (!prefs.HasKey(pref_keys::AdsPopUp)) {
    prefs.SetInt(pref_keys::AdsPopUp, 1);
    SetShown(playPolicyPanel, true);
    SetShown(exitPopUp, true);
    GameManager::stopEscacpe = false;
    m_firstLaunchNote = true;
  } else {
    GameManager::stopEscacpe = true;
  }

  if (GameObject* go = play.Get())
    if (Animator* animator = go->GetComponent<Animator>()) animator->SetEnabled(true);
  SetButtonEnabled(play, true);
  SetButtonEnabled(SettinBtn, true);
  SetButtonEnabled(RateBTN, true);
  SetButtonEnabled(policyPanel, true);
  SetButtonEnabled(exitBtn, true);

  // The key exists from the first start on, but a grown-up's recorded "no" (0) is never turned
  // into a "yes": the ad layer is started with that answer.
  if (!prefs.HasKey(pref_keys::ConsentSet)) prefs.SetInt(pref_keys::ConsentSet, 1);

  AdLayer& ads = world.ads();
  // The reverse of what LoadingScene::Start does: the regular banner returns and the loading
  // screen's custom one goes.
  if (ads.IsPresent()) {
    ads.ShowBanner();
    ads.HideCustomBanner();
  }
}

void MainMenuManager::Playbtn() {
  // While a drag is on, the release that ends it may land on a button; PolicyOk, PrivacyPanel and
  // RateUs ignore it in the same way.
  if (SettingHandler::isDrag) return;
  Debug::Log(std::string("Show Ads On Home: ") + TrueFalse(GameManager::showAdsOnHome));
  Debug::Log(std::string("Show Ads: ") + TrueFalse(GameManager::showAds));
  SetShown(SettinBtn, false);
  // Starts the fade to scene 1; the buttons switched off below stay visible while it runs.
  StartCoroutine(SceneTransition(1));
  // A second press cannot reach here: the Play button is off until the scene changes.
  SetButtonEnabled(play, false);
  SetButtonEnabled(policyPanel, false);
  SetButtonEnabled(RateBTN, false);
}

void MainMenuManager::RateUs() {
  if (SettingHandler::isDrag) return;
  const std::string& id = World::Current().scenes().settings().applicationIdentifier();
  AddressOpener::Open(AddressOpener::StoreLink(id));
}

void MainMenuManager::PrivacyPanel() {
  if (SettingHandler::isDrag) return;
  // Set before the panel appears; PolicyOk sets it back to true.
  GameManager::stopEscacpe = false;
  SetShown(playPolicyPanel, true);
  SetShown(exitPanel, false);
}

void MainMenuManager::PolicyOk() {
  if (SettingHandler::isDrag) return;
  GameManager::stopEscacpe = true;
  m_firstLaunchNote = false;
  SetShown(playPolicyPanel, false);
  SetShown(exitPanel, false);
  // Start stores 1 under this key on the first launch, so the pop-up is shown after every
  // confirmation for as long as that value stands.
  if (World::Current().prefs().GetInt(pref_keys::AdsPopUp) == 1) SetShown(exitPopUp, true);
}

void MainMenuManager::ExitButtonPressed() {
  GameManager::stopEscacpe = true;
  Debug::Log("Exit Button Pressed");
  SetShown(ExitPopBg, true);
  SetShown(blackTexture, true);
  // Locks the scene's other controls behind the exit pop-up; a scene without the blocker still
  // shows the pop-up.
  if (EnableDisableItems* items = EnableDisableItems::instance) items->DisableInteractiveItems();
}
