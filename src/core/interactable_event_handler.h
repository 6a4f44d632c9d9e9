#pragma once
// A held object's show: while the player holds the Interactable on the same object, it turns to
// rotationAngle, plays its particles and loops its sound on the sound service; when the finger
// lets go, it turns back to the angle it stood at before the first frame and both stop.

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"

class Interactable;
class ParticleSystem;

class InteractableEventHandler : public Component {
  PLAYHOUSE_COMPONENT(InteractableEventHandler)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // The Interactable's OnTouchDown and OnTouchEnded.
  void StartEffect();
  void EndEffect();

  // Configured.
  float rotationAngle = 0;  // world degrees about z while held
  float initialAngle = 0;   // world degrees about z, measured on Start
  Ref<ParticleSystem> grainPS;  // optional: plays while held
  AssetRef<AudioClip> soundToPlay;  // optional: looped on the sound service while held

 private:
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kTurnBackSeconds = 0.2f;

  Ref<Interactable> m_listenedTo;  // the Interactable whose events this listens to while enabled
};
