#pragma once
// A musical instrument: a tap plays its sound, animation and particles; a non-continuous one cannot
// be tapped again until its animation calls PlayAgain at its end. Instruments marked for the
// hidden game count once per visit of the room when first played to the end: a number rises, the
// saved count grows, and the fifth count flies the camera to the cassette player, which lights up
// and becomes usable, while nothing else in the room can be used. Started and stopped by the item
// mover.
//
// Saved keys: "InstrumentPlayed" (the count), "<instrument name> isForHiddenGame" (it has counted)
// and the cassette player's name (the reward was given; a later visit shows the player unlocked
// from the start). The active room's name, if ever 1, would make the instruments take their flags
// from their keys; nothing writes it.

#include <vector>

#include "core/activity.h"
#include "platform/animation/animation_clip.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/vec.h"
#include "platform/object/handle.h"
#include "platform/render/sprite.h"

class ParticleSystem;
class SpriteRenderer;

class PlayDrumSoundScript : public Activity {
  PLAYHOUSE_COMPONENT(PlayDrumSoundScript)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;

  void StartActivity() override;
  // Releases the camera lock.
  void StopActivity() override;
  // The end of one playing, an animation event at the end of instrumentAnimation.
  void PlayAgain();
  // The hidden game's steps, each run by name 1 s after the one before.
  void DisableNumber();
  void CassetteUnlock();
  void RetractCamera();

  // Configured.
  AssetRef<AnimationClip> instrumentAnimation;  // the state played on a tap
  AssetRef<AudioClip> instrumentSound;          // on every tap
  Ref<ParticleSystem> instrumentPS;             // on a tap, stopped when the playing ends
  Ref<GameObject> cassettePlayer;               // the reward; its name is its saved key
  Ref<GameObject> number;                       // a sprite showing the count
  std::vector<AssetRef<Sprite>> numberSprite;   // entry n for the (n+1)-th counted instrument
  AssetRef<AudioClip> numberSound;              // when the number has risen
  AssetRef<AudioClip> cassetteUnlockSound;
  Ref<ParticleSystem> cassetteUnlock;  // played at the cassette player
  bool hasAnimaton = false;
  bool hasParticleSystem = false;
  bool isContinous = false;      // may be tapped again while it plays
  bool isForHiddenGame = false;  // still counts for the hidden game in this visit
  Vec3 previousPosition;         // the camera's, to return to after showing the cassette player

 private:
  // The number has risen: hide it again, leave it shown, or begin the reveal.
  void NumberRisen();
  // The camera has reached the cassette player: it lights up; the camera goes back a second later.
  void CassetteShown();
  // The camera is back: the room may be used again, the cassette player's tappable part too.
  void CameraBack();
  // The look of a given reward: the player white, its tappable part (its first child) enabled.
  void ShowCassetteUnlocked();
  void EnableCassetteButton();
  // Fades the number out in gameSpeed seconds, then deactivates it.
  void HideNumber();
  SpriteRenderer* NumberSprite() const;
  void SetOwnColliderEnabled(bool enabled);

  Vec3 m_numberHome;  // where the number stood, and its alpha, when the room opened
  float m_numberAlpha = 1;
  bool m_numberKnown = false;
};
