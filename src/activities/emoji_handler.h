#pragma once
// The emoji button on a character: a tap opens the character's emoji menu. Its first five children
// are the emoji choices, shrunk to nothing while the menu is closed; they grow one after another
// (0.1 s each) while the room is blocked, and then the menu is open: GameManager::isEmojo and
// touch_count say so for the whole room, the character's is_check for this character, and the close
// button (`other_btn`) may be tapped. Only one menu in the room is open at a time.

#include "core/activity.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/handle.h"

class Emoji_Handler : public Activity {
  PLAYHOUSE_COMPONENT(Emoji_Handler)

 public:
  void Fields(FieldVisitor& v) override;

  void StartActivity() override;  // opens the menu, unless one is open (or opening) somewhere
  void StopActivity() override;   // releases the camera lock

  // Configured.
  AssetRef<AudioClip> clickSound;  // played when the menu opens
  int index = 0;                   // not read
  Ref<GameObject> other_btn;       // the emoji close button; its collider is enabled once open

  // The menu whose opening is under way, if any: it counts as open for every other emoji button
  // (isEmojo is set only at the end). A Ref, so a room left mid-opening leaves nothing behind.
  static inline Ref<Emoji_Handler> opening;

 private:
  // Grows choice `i`, then the next; after the last, the menu is open.
  void GrowChoice(int i);
  void Opened();
  void SetChoicesTappable(bool tappable);  // the colliders of the first five children
};
