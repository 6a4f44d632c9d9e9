#pragma once
// The settings panel of the menu, the selection and the rooms, in one of three styles (sprite
// buttons, bar knobs, sliders): switches or sets sound effects and music, vibration, and goes home.
// While it is open the game is paused (time scale 0) and the scene's own sounds are silent; the
// music and the sound service's effect source (the confirmation sound) stay audible.
//
// A source belongs to the music or to the sound service when its object, or an object above it, is
// named "BGMusic" or "SoundManager": the sound service keeps its sources on child objects.

#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/object/scene_singleton.h"
#include "platform/render/sprite.h"
#include "platform/time/routine.h"

class AudioSource;
class GameObject;

class SettingScript : public Component, public SceneSingleton<SettingScript> {
  PLAYHOUSE_COMPONENT(SettingScript)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  // Applies the record's settings to the scene's sources and controls, then hides the panel.
  void Start() override;
  void Update() override;  // the back key closes the open panel (back_key.h)

  void SettingButtonPressed();  // opens the panel, or closes it when open
  void SoundButtonPressed();
  void MusicButtonPressed();
  void OnChangingSoundValue();  // kept until the panel closes
  void OnChangingMusicValue();  // heard at once
  void VibrationButtonPressed();
  void HomeButtonPressed();
  Routine NextScene();  // the transition to the main menu

  // Configured.
  bool showAds = false;  // carried for the content
  bool isSpriteBased = false;
  bool isBarBased = false;  // knobs at x = 44 (on) or 160 (off), y = -4, canvas units in their parent
  bool isSliderBased = false;
  Ref<GameObject> soundButton;  // a Button or a Slider (0 to 1)
  Ref<GameObject> musicButton;  // likewise
  Ref<GameObject> crossButton;
  Ref<GameObject> vibrateButton;
  Ref<GameObject> homeButton;
  Ref<GameObject> backBtn;     // optional
  Ref<GameObject> playButton;  // the main menu's Play, hidden while the panel is open there
  AssetRef<AudioClip> soundOnPlay;
  Ref<GameObject> exitPopUp;  // optional
  std::vector<AssetRef<Sprite>> soundSprite;    // [0] on, [1] off
  std::vector<AssetRef<Sprite>> musicSprite;    // [0] on, [1] off
  std::vector<AssetRef<Sprite>> vibrateSprite;  // [0] shown while vibration is off, [1] while on
  std::vector<Ref<AudioSource>> audios;         // every source found at the last volume change
  bool settingPopUpEnabled = false;             // the panel is open

 private:
  enum class Sources { Effects, NonMusic, Music };
  // Refreshes `audios` from the open scenes and sets the volume of the ones of `which`.
  void SetVolumes(Sources which, float volume);
  void ApplySliderValues();
  void ShowSoundState(bool on);
  void ShowMusicState(bool on);
  void Open();
  void Close();

  // The search's list, kept for its capacity: a slider changes volumes every frame it is dragged.
  std::vector<AudioSource*> m_found;
};
