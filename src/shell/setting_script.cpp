/*
 * Drives a settings panel that sits on this component's own object. Start applies the choices held
 * in GameManager to the audio sources and the controls, then hides the panel; SettingButtonPressed
 * alternates between Open and Close, which pause and resume the game. The handlers in between
 * write back to GameManager, whose class-level values carry the choices into the next scene's
 * panel. Scene sources get their volume through SetVolumes, the sound service through
 * ChangeServiceVolume.
 */
#include "shell/setting_script.h"

#include <string>
#include <string_view>

#include "core/enable_disable_items.h"
#include "core/sound_manager.h"
#include "platform/ads/ad_layer.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device_services.h"
#include "platform/log/debug_log.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/world/world.h"
#include "shell/back_key.h"
#include "shell/game_manager.h"
#include "shell/scene_names.h"
#include "shell/scene_transition.h"

namespace {

constexpr float kKnobOnX = 44;
constexpr float kKnobOffX = 160;
constexpr float kKnobY = -4;

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* go = object.Get()) go->SetActive(shown);
}

// Starts at the source's own object and climbs to the root, so a source on an object with that
// exact name counts as well as one anywhere below it.
bool IsUnder(const AudioSource* source, std::string_view name) {
  for (Transform* t = source->transform(); t; t = t->parent())
    if (t->gameObject()->name == name) return true;
  return false;
}

bool InScene(const char* name) { return World::Current().scenes().activeSceneName() == name; }

Slider* SliderOf(const Ref<GameObject>& object) {
  GameObject* go = object.Get();
  return go ? go->GetComponent<Slider>() : nullptr;
}

// A missing button or image, or an index past the end of the list, leaves the picture as it is.
// With nativeSize the image also takes the new sprite's size.
void ShowSprite(const Ref<GameObject>& button, const std::vector<AssetRef<Sprite>>& sprites, size_t index,
                bool nativeSize) {
  GameObject* go = button.Get();
  Image* image = go ? go->GetComponent<Image>() : nullptr;
  if (!image || index >= sprites.size()) return;
  image->sprite = sprites[index];
  if (nativeSize) image->SetNativeSize();
}

void MoveKnob(const Ref<GameObject>& button, float x) {
  GameObject* go = button.Get();
  if (RectTransform* rect = go ? go->GetComponent<RectTransform>() : nullptr) rect->anchoredPosition = Vec2(x, kKnobY);
}

void SetPressable(const Ref<GameObject>& object, bool pressable) {
  if (GameObject* go = object.Get())
    if (Selectable* control = go->GetComponent<Selectable>()) control->interactable = pressable;
}

void ChangeServiceVolume(float value) {
  if (SoundManager* sounds = SoundManager::instance) sounds->ChangeVolume(value);
}

}  // namespace

void SettingScript::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("showAds", showAds);
  v("isSpriteBased", isSpriteBased);
  v("isBarBased", isBarBased);
  v("isSliderBased", isSliderBased);
  v("soundButton", soundButton);
  v("musicButton", musicButton);
  v("crossButton", crossButton);
  v("vibrateButton", vibrateButton);
  v("homeButton", homeButton);
  v("backBtn", backBtn);
  v("playButton", playButton);
  v("soundOnPlay", soundOnPlay);
  v("exitPopUp", exitPopUp);
  v("soundSprite", soundSprite);
  v("musicSprite", musicSprite);
  v("vibrateSprite", vibrateSprite);
  v("audios", audios);
  v("settingPopUpEnabled", settingPopUpEnabled);
}

void SettingScript::Methods(MethodVisitor& v) {
  v("SettingButtonPressed", this, &SettingScript::SettingButtonPressed);
  v("SoundButtonPressed", this, &SettingScript::SoundButtonPressed);
  v("MusicButtonPressed", this, &SettingScript::MusicButtonPressed);
  v("OnChangingSoundValue", this, &SettingScript::OnChangingSoundValue);
  v("OnChangingMusicValue", this, &SettingScript::OnChangingMusicValue);
  v("VibrationButtonPressed", this, &SettingScript::VibrationButtonPressed);
  v("HomeButtonPressed", this, &SettingScript::HomeButtonPressed);
}

// Searches the scene afresh on each call, so sources created since the last one are included. This
// replaces whatever audios held, configured entries too; m_found is a buffer reused between calls.
void SettingScript::SetVolumes(Sources which, float volume) {
  audios.clear();
  m_found.clear();
  FindObjectsOfType<AudioSource>(m_found, true);
  for (AudioSource* source : m_found) {
    audios.emplace_back(source);
    const bool music = IsUnder(source, "BGMusic");
    bool wanted = false;
    // A source under "SoundManager" is skipped by Effects but reached by NonMusic. One under
    // "BGMusic" is reached by Music alone, even if a "SoundManager" is also among its parents.
    switch (which) {
      case Sources::Effects: wanted = !music && !IsUnder(source, "SoundManager"); break;
      case Sources::NonMusic: wanted = !music; break;
      case Sources::Music: wanted = music; break;
    }
    if (wanted) source->SetVolume(volume);
  }
}

// Effects leaves out the sources under "SoundManager", so the service is given the same sound
// value separately.
void SettingScript::ApplySliderValues() {
  SetVolumes(Sources::Effects, GameManager::soundValue);
  SetVolumes(Sources::Music, GameManager::musicValue);
  ChangeServiceVolume(GameManager::soundValue);
}

// Sprite 0 is the on picture and 1 the off picture. A panel flagged as both sprite and bar based
// gets both changes.
void SettingScript::ShowSoundState(bool on) {
  if (isSpriteBased) ShowSprite(soundButton, soundSprite, on ? 0 : 1, true);
  if (isBarBased) MoveKnob(soundButton, on ? kKnobOnX : kKnobOffX);
}

void SettingScript::ShowMusicState(bool on) {
  if (isSpriteBased) ShowSprite(musicButton, musicSprite, on ? 0 : 1, true);
  if (isBarBased) MoveKnob(musicButton, on ? kKnobOnX : kKnobOffX);
}

void SettingScript::Start() {
  if (isSliderBased) {
    ApplySliderValues();
    // Set without notifying, so that showing the stored value does not run the slider's change
    // handler and write it back.
    if (Slider* slider = SliderOf(soundButton)) slider->SetValueWithoutNotify(GameManager::soundValue);
    if (Slider* slider = SliderOf(musicButton)) slider->SetValueWithoutNotify(GameManager::musicValue);
  } else {
    ShowMusicState(GameManager::musicState);
    // Music that is on returns to bgMusicVolume, while the other sources go to full volume, 1.
    SetVolumes(Sources::Music, GameManager::musicState ? GameManager::bgMusicVolume : 0.0f);
    const float sound = GameManager::soundState ? 1.0f : 0.0f;
    ShowSoundState(GameManager::soundState);
    SetVolumes(Sources::NonMusic, sound);
    ChangeServiceVolume(sound);
  }
  // The vibration switch lasts the whole run, so a later scene's panel shows it as it was left.
  ShowSprite(vibrateButton, vibrateSprite, GameManager::disableVibration ? 0 : 1, false);
  // Comes last, once the stored state has reached the sources and controls; Open activates the
  // object again.
  gameObject()->SetActive(false);
}

// Only while open: a closed panel is an inactive object.
void SettingScript::Update() { BackKey::Step(*this); }

void SettingScript::SettingButtonPressed() {
  if (settingPopUpEnabled)
    Close();
  else
    Open();
}

void SettingScript::Open() {
  settingPopUpEnabled = true;
  SetShown(exitPopUp, false);
  if (EnableDisableItems* items = EnableDisableItems::instance) items->DisableInteractiveItems();
  // Music keeps playing while the panel is open. Sources under "SoundManager" are skipped as well,
  // so the service's loop has to be silenced by itself just below.
  SetVolumes(Sources::Effects, 0);
  if (SoundManager* sounds = SoundManager::instance)
    if (AudioSource* loop = sounds->loopSource.Get()) loop->SetVolume(0);
  if (InScene(scene_names::MainMenu)) SetShown(playButton, false);
  gameObject()->SetActive(true);
  AdLayer& ads = World::Current().ads();
  if (ads.IsPresent()) ads.ShowBanner();
  // RateUsScript checks this flag and does not bring its pop-up over the open panel.
  GameManager::gamePaused = true;
  Time::SetTimeScale(0);
}

void SettingScript::Close() {
  Time::SetTimeScale(1);
  settingPopUpEnabled = false;
  AdLayer& ads = World::Current().ads();
  if (ads.IsPresent()) {
    // The menu and the selection keep their banner; in the other scenes it goes away with the
    // panel.
    if (InScene(scene_names::MainMenu) || InScene(scene_names::Selection))
      ads.ShowBanner();
    else
      ads.HideBanner();
  }
  GameManager::gamePaused = false;
  SetShown(exitPopUp, true);
  if (EnableDisableItems* items = EnableDisableItems::instance) {
    items->EnableInteractiveItems();
    // Just the first button of that name is put back to opaque white, after the items have been
    // enabled again.
    for (const Ref<GameObject>& ref : items->buttons) {
      GameObject* go = ref.Get();
      if (!go || go->name != "CharacterButton") continue;
      if (Image* image = go->GetComponent<Image>()) image->color = Color{1, 1, 1, 1};
      break;
    }
  }
  // Undoes the silence from Open. With sliders, this is where a sound value chosen in the panel
  // reaches the sources; with switches, nothing is raised while sound is off, so the sources stay
  // at 0.
  if (isSliderBased) {
    ApplySliderValues();
  } else if (GameManager::soundState) {
    // Every source but the music: sound off silenced the clicks under "SoundManager" objects too
    // (the panel's own, the scene's), and only switching it back on while open brings those back.
    SetVolumes(Sources::NonMusic, 1);
    ChangeServiceVolume(1);
  }
  if (InScene(scene_names::MainMenu)) SetShown(playButton, true);
  gameObject()->SetActive(false);
}

// Switching off acts at once on everything but the music. Switching on raises the effect source
// alone and sets soundState, which Close reads to bring back the rest.
void SettingScript::SoundButtonPressed() {
  if (GameManager::soundState) {
    if (isSpriteBased) ShowSprite(soundButton, soundSprite, 1, true);
    if (isBarBased) {
      Debug::Log("here");
      MoveKnob(soundButton, kKnobOffX);
    }
    SetVolumes(Sources::NonMusic, 0);
    ChangeServiceVolume(0);
    GameManager::soundState = false;
  } else {
    ShowSoundState(true);
    // Only the confirmation is heard now; the scene's sources come back when the panel closes.
    if (SoundManager* sounds = SoundManager::instance)
      if (AudioSource* effects = sounds->effectSource.Get()) {
        // Raised before playing, since switching sound off may have left this source at 0.
        effects->SetVolume(1);
        effects->PlayOneShot(soundOnPlay);
      }
    GameManager::soundState = true;
  }
}

void SettingScript::MusicButtonPressed() {
  const bool on = !GameManager::musicState;
  ShowMusicState(on);
  // Unlike the sound switch, this is heard immediately, with the panel still open.
  SetVolumes(Sources::Music, on ? GameManager::bgMusicVolume : 0.0f);
  GameManager::musicState = on;
}

// Stores the value without applying it: dragged to 0.3, the effects stay at the 0 set by Open
// until Close raises them to 0.3.
void SettingScript::OnChangingSoundValue() {
  if (Slider* slider = SliderOf(soundButton)) GameManager::soundValue = slider->value;
}

void SettingScript::OnChangingMusicValue() {
  Slider* slider = SliderOf(musicButton);
  if (!slider) return;
  // Applied during the drag, so the player hears the music level being chosen.
  SetVolumes(Sources::Music, slider->value);
  GameManager::musicValue = slider->value;
}

// The pictures run the other way from sound and music: 1 means vibration is on, 0 off. Switching
// it on gives one vibration as confirmation.
void SettingScript::VibrationButtonPressed() {
  if (GameManager::disableVibration) {
    GameManager::disableVibration = false;
    World::Current().device().Vibrate();
    ShowSprite(vibrateButton, vibrateSprite, 1, false);
  } else {
    GameManager::disableVibration = true;
    ShowSprite(vibrateButton, vibrateSprite, 0, false);
  }
}

void SettingScript::HomeButtonPressed() {
  // Must come before the transition: its first wait, 0.8 s, runs on game time and would not end at
  // time scale 0.
  Time::SetTimeScale(1);
  GameManager::isEmojo = false;
  GameManager::touch_count = 0;
  // The panel stays visible during the transition, so its controls are locked; a second press
  // could otherwise start another transition or close the panel midway.
  SetPressable(crossButton, false);
  SetPressable(homeButton, false);
  SetPressable(backBtn, false);
  SetPressable(vibrateButton, false);
  SetPressable(soundButton, false);
  SetPressable(musicButton, false);
  GameManager::showAdsOnHome = World::Current().device().IsNetworkReachable();
  // The flag is class-level and would otherwise still say paused in the next scene. The items are
  // disabled again below, so the room stays untouchable although the game runs.
  GameManager::gamePaused = false;
  if (EnableDisableItems* items = EnableDisableItems::instance) items->DisableInteractiveItems();
  StartCoroutine(NextScene());
}

// Scene number 0 is the main menu. Awaiting the shared transition keeps this routine, owned by the
// panel, alive until the transition ends.
Routine SettingScript::NextScene() { co_await SceneTransition(0); }
