#pragma once
// The exit confirmation: the device's back key opens it (once the menu has armed the key through
// GameManager::stopEscacpe); Yes quits the application, No closes it and unblocks the scene. The back
// key asks to leave only when nothing over the menu is open: it first closes the "ask a grown-up"
// panel, a settings panel or the privacy note (back_key.h), and it does nothing while this pop-up
// is shown.

#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"

class AudioSource;
class GameObject;

class ExitPopUp : public Component {
  PLAYHOUSE_COMPONENT(ExitPopUp)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;
  void Update() override;  // the back-key watch (back_key.h)

  void YesButton();
  void NoButton();

  bool IsShown() const;
  // The back key with nothing open over the menu: shows the pop-up, once the menu has armed the key.
  void OnBackKey();

  // Configured.
  Ref<GameObject> ExitPopBg;
  Ref<GameObject> blackTexture;
  std::vector<Ref<GameObject>> arrayOfButtonsToHide;  // carried for the content
  Ref<GameObject> pp_Page;                            // likewise
  Ref<AudioSource> buttonAudioSource;                 // likewise
  AssetRef<AudioClip> buttonClickSound;               // likewise: the click is the sound service's
};
