#pragma once
// A juice box that fills the glass standing in the glass place when tapped. The box's first child
// carries the particle stream. While it pours, no box of the set can be tapped (their colliders are
// off) and the glass cannot be taken; the liquid sprite grows by 0.01 every 0.1 s until it is 0.4
// high, then the glass is marked full and everything is let go. A full glass is not poured into
// again until a character has drunk it.

#include <vector>

#include "core/activity.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/handle.h"
#include "platform/time/routine.h"

class IsGlassCheck;

class JuiceHandler : public Activity {
  PLAYHOUSE_COMPONENT(JuiceHandler)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;

  // Starts pouring when exactly one empty glass stands in the glass place; otherwise only holds
  // the camera.
  void StartActivity() override;
  void StopActivity() override;

  // Run by name 0.5 s after a tap that began pouring: starts PourJuice.
  void StartPouring();

  // Configured.
  std::vector<Ref<GameObject>> juices;   // every box of the set, this one included
  Ref<GameObject> placingObjectOfGlass;  // the glass place; its first child holds the glass
  int index = 0;                         // the child of the glass that is this juice's liquid
  AssetRef<AudioClip> waterSound;        // looped while pouring
  // Set when pouring starts.
  Ref<GameObject> liquid;  // the glass's liquid sprite being filled
  Ref<GameObject> bar;     // a sprite whose height follows the liquid

 private:
  // One step every 0.1 s until the liquid is full.
  Routine PourJuice();
  // Stops the stream and the sound and lets go of the glass and the boxes; a filled glass is then
  // marked full, its liquid exactly 0.4 high and the bar 1.15.
  void EndPour(bool filled);
  void SetJuicesTappable(bool tappable);
  void SetStreamPlaying(bool playing);

  Ref<IsGlassCheck> m_glass;  // the glass being filled; none while this box does not pour
};
