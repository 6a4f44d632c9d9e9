#pragma once
// The exit confirmation: the device's back key opens it (once the menu has armed the key through
// GameManager::stopEscacpe); Yes quits the application, No closes it and unblocks the scene. The back
// key is not a request to leave while the "ask a grown-up" panel or a settings panel is open.

#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"

class AudioSource;
class GameObject;
class SettingScript;

class ExitPopUp : public Component {
  PLAYHOUSE_COMPONENT(ExitPopUp)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;
  void Update() override;  // the back-key watch

  void YesButton();
  void NoButton();

  // Configured.
  Ref<GameObject> ExitPopBg;
  Ref<GameObject> blackTexture;
  std::vector<Ref<GameObject>> arrayOfButtonsToHide;  // carried for the content
  Ref<GameObject> pp_Page;                            // likewise
  Ref<AudioSource> buttonAudioSource;                 // likewise
  AssetRef<AudioClip> buttonClickSound;               // likewise: the click is the sound service's

 private:
  // Some SettingScript of the open scenes has its panel open. Searched only on a back key, into a
  // list kept for its capacity.
  bool SettingsPanelOpen();
  std::vector<SettingScript*> m_settings;
};
