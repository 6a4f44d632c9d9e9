#pragma once
// The lid of a coin jar, taken off by a tap: it rises, slides aside and drops down beside the jar
// (three tweens of GameManager::gameSpeed seconds each); then the lid and the coins in the jar may
// be dragged, the jar's opening takes coins, and GameManager::lidOff is set. While lidOff is set a
// tap on any lid only holds the camera; the coin box's lid place (JarLidScript) clears it again.
// A lid lying loose after its slide stays where it is. Never remembered by the item mover, so the
// end of the touch does not stop it.

#include "core/activity.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/handle.h"

class LidHandler : public Activity {
  PLAYHOUSE_COMPONENT(LidHandler)

 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;

  void StartActivity() override;
  void StopActivity() override;

  // A new run starts with no scene's lid remembered.
  static void ForgetSceneLid() { m_sceneLid = nullptr; }

  // Configured.
  Ref<GameObject> coinObject;    // the jar's coin holder: each child a slot for one coin
  Ref<GameObject> colliderArea;  // its collider (the jar's opening) is enabled once the lid is off
  AssetRef<AudioClip> lidSound;  // as the lid slides aside

 private:
  // The three legs of the slide, each from where the lid is when it begins.
  void SlideAside();
  void DropDown();
  void LidIsOff();

  bool m_slidOff = false;  // its slide has ended; it has been loose since unless it has a parent again

  // The first lid that woke in the open scene, while it lives: lidOff is cleared once per scene.
  static inline Ref<LidHandler> m_sceneLid;
};
