#pragma once
// An on/off switch on a prop (a lamp, a tap, a fan). A tap switches on a looped sound and either
// a set of scene objects or a set of particle systems; the next tap switches them off. In
// one-shot mode every tap plays the particles once instead, with the looped sound for as long as
// the first system's duration. Started by the item mover's activity protocol; the camera stays
// still while the finger is on it. While on it may silence the background music ("BGMusic").
//
// Its state is runtime only: a room opened again finds every switch off.

#include <vector>

#include "core/activity.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/handle.h"

class AudioSource;
class ParticleSystem;
class Routine;

class SwitcherObject : public Activity {
  PLAYHOUSE_COMPONENT(SwitcherObject)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  // Takes (or adds) its own audio source, makes its box collider a trigger and goes on the
  // "TappableObject" physics layer.
  void Start() override;

  // Past the tap guard: holds the camera and switches on or off by touchCount and the mode.
  void StartActivity() override;
  // Lets the camera pan again.
  void StopActivity() override;

  // One-shot mode: after `timer` seconds of game time the looped sound stops (and the music the
  // tap silenced comes back).
  Routine TurnOffSoundAfterTime(float timer);

  // Configured.
  bool isParticleSystemBased = false;                       // true: arrayOfParticleSystems; false: arrayOfToTurnOn
  std::vector<Ref<GameObject>> arrayOfToTurnOn;             // active while on
  std::vector<Ref<ParticleSystem>> arrayOfParticleSystems;  // playing while on
  bool isParticleLoopBased = true;                          // false: one-shot mode, every tap plays the particles once
  AssetRef<AudioClip> tappingSound;                         // once, at each switch-on
  AssetRef<AudioClip> loopingSound;                         // looped while on
  Ref<AudioSource> audioSourceObject;                       // the object's own, taken (or added) on Start
  bool turnOffBGMusic = false;                              // silence the background music while on
  float tmp = 0;                                            // the music's volume saved at switch-on, 0..1
  bool touchCount = true;                                   // true: the next tap switches on; false: off

 private:
  void SwitchOn();
  void SwitchOff();
  void SilenceMusic();
  void RestoreMusic();

  bool m_musicSilenced = false;  // this switch holds the music at 0 and tmp is what to give back
  RoutineId m_soundTimer;        // the one-shot sound's pending stop, if any
};
