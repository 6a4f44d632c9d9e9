#pragma once
// The main menu scene's controller: on start it takes over the background music that plays through
// every scene, opens the privacy panel on the very first launch and arms the back key otherwise;
// its buttons lead to the room selection, the store, the privacy panel and the exit pop-up.

#include <string>

#include "platform/object/component.h"
#include "platform/object/handle.h"

class GameObject;

class MainMenuManager : public Component {
  PLAYHOUSE_COMPONENT(MainMenuManager)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;

  // Bound to the menu's buttons. The first four do nothing while a settings panel is open
  // (SettingHandler::isDrag).
  void Playbtn();
  void RateUs();
  void PrivacyPanel();
  void PolicyOk();
  void ExitButtonPressed();

  // The privacy note shown by the very first launch, until its tick closes it: the back key leaves
  // it alone (back_key.h), since it must be seen through.
  bool IsFirstLaunchNote() const { return m_firstLaunchNote; }

  // Survives scene loads; each start of the menu replaces it with the scene's own.
  static inline Ref<GameObject> bgMusic;

  // Configured.
  std::string PakageID;  // carried for the content; the store link uses the project's identifier
  Ref<GameObject> play;  // carries an Animator (its idle animation) and a Button
  Ref<GameObject> playPolicyPanel;
  Ref<GameObject> SettinBtn;
  Ref<GameObject> exitPanel;
  Ref<GameObject> bgMusicInstance;  // this scene's music object, with an AudioSource
  Ref<GameObject> title;            // carried for the content
  Ref<GameObject> RateBTN;
  Ref<GameObject> policyPanel;  // the privacy-policy button
  Ref<GameObject> exitPopUp;
  Ref<GameObject> exitBtn;
  Ref<GameObject> ExitPopBg;
  Ref<GameObject> blackTexture;

 private:
  bool m_firstLaunchNote = false;
};
