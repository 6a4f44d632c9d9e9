#pragma once
// A ball that jumps in place: one jump 2 high lasting 1 s, back to where it was, with its sound.
// The item mover does not dispatch to it; the room content binds StartActivity and StopActivity
// (a button, an animation event). While it jumps its collider and animator are off, and a call
// meanwhile only holds the camera, so the ball always lands where it took off. A ball still falling
// (or going home) when called lands there at once and jumps from there.

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"
#include "platform/tween/tween.h"

class BallMiniGame : public Component {
  PLAYHOUSE_COMPONENT(BallMiniGame)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;

  void StartActivity();
  void StopActivity();

  // Configured.
  AssetRef<AudioClip> ballSound;  // heard as the ball jumps

 private:
  void SetPartsEnabled(bool enabled);

  Tween m_jump;
};
