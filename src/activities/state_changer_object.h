#pragma once
// A prop that steps through a list of looks, one per tap: sprites shown on its own renderer, or
// clips played on its own animator, in list order and round again after the last. Started by the
// item mover's activity protocol; the camera stays still while the finger is on it.
//
// The next entry is runtime state only: a room opened again starts from entry 0.

#include <vector>

#include "core/activity.h"
#include "platform/animation/animation_clip.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/handle.h"
#include "platform/render/sprite.h"

class Animator;
class SpriteRenderer;

class StateChangerObject : public Activity {
  PLAYHOUSE_COMPONENT(StateChangerObject)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  // Takes its own renderer and animator, and goes on the "TappableObject" physics layer.
  void Start() override;

  // Past the tap guard: holds the camera, plays tappingSound and shows entry touchCount of the
  // list of its mode (wrapping to 0 past the end), then moves touchCount on. An empty list for
  // the mode changes nothing.
  void StartActivity() override;
  // Lets the camera pan again.
  void StopActivity() override;

  // Configured.
  bool isSpriteBased = false;  // true: sprites; false: animation clips
  std::vector<AssetRef<Sprite>> arrayOfSpritesToChangeWith;
  Ref<SpriteRenderer> mySpriteRenderer;                         // replaced by the object's own on Start
  std::vector<AssetRef<AnimationClip>> arrayOfAnimatioinClips;  // played by their names as states
  Ref<Animator> myAnimator;                                     // replaced by the object's own on Start
  AssetRef<AudioClip> tappingSound;                             // optional, on every accepted tap
  int touchCount = 0;                                           // the entry the next tap shows
};
