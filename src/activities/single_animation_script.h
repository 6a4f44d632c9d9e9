#pragma once
// A prop that plays one animation when tapped: a hammer toy, a helicopter, a skateboard's ride. The
// tap plays `animationClipToPlay` and takes the prop's collider away until the clip's EndAnimation
// event gives it back, so a second tap cannot restart the clip half way. The clip's other events
// hold a rider on the prop's seat (child 1, its child 0) for the ride, and play the prop's sounds
// and effects. A prop named "HelliCopter" also turns its rotor (the rigid body of child 6) from the
// first frame until its first EndAnimation, and runs the animator of child 4 while it flies.

#include "core/activity.h"
#include "platform/animation/animation_clip.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/handle.h"

class Interactable;
class ParticleSystem;
class Rigidbody2D;

class SingleAnimationScript : public Activity {
  PLAYHOUSE_COMPONENT(SingleAnimationScript)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Update() override;

  void StartActivity() override;
  void StopActivity() override;

  // Animation events, called by name at the moments the clip sets.
  void EndAnimation();        // the prop can be tapped again; back to its default pose
  void AllowDrag();           // the one rider on the seat may be dragged again
  void StopDrag();            // the one rider on the seat may not be dragged
  void PlaySound();           // the prop's own audio source
  void PlayParticleSystem();  // particlePS
  void HammerParticle();      // hammerParticle and hammerSound, then SoundNumber 1.4 s later
  void SoundNumber();         // numberSound

  // Configured.
  float speed = 540;                            // degrees per second given to the "HelliCopter" rotor
  AssetRef<AnimationClip> animationClipToPlay;  // its name is the state played on a tap
  AssetRef<AudioClip> hammerSound;
  AssetRef<AudioClip> numberSound;
  bool isHallicopterPressed = true;  // while set, the "HelliCopter" rotor is driven every frame
  Ref<ParticleSystem> particlePS;    // optional; runs with the animation
  Ref<ParticleSystem> hammerParticle;

 private:
  bool IsHelicopter() const;
  // The rigid body of the "HelliCopter" rotor (child 6), or null.
  Rigidbody2D* Rotor() const;
  void SetFlyingAnimatorEnabled(bool enabled);
  void SetColliderEnabled(bool enabled);
  // The Interactable of the one object on the seat (a character's is its CharacterManager), or null
  // when the seat is missing, empty or holds more than one object.
  Interactable* Rider() const;

  bool m_rotorDriven = false;  // the rotor was driven last frame: its log line is written once per spell
};
