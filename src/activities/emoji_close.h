#pragma once
// The close button of a character's emoji menu: a tap while the menu is open shrinks the emoji
// choices (`buttons`) one after another in reverse order (0.2 s each) while the room is blocked,
// and then the menu is closed and the emoji button (`other_obj`) may be tapped again. The close
// button's own collider is enabled only by the opening, and disabled by its own tap.

#include <vector>

#include "core/activity.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/handle.h"

class emoji_close : public Activity {
  PLAYHOUSE_COMPONENT(emoji_close)

 public:
  void Fields(FieldVisitor& v) override;

  void StartActivity() override;  // closes the menu
  void StopActivity() override;   // releases the camera lock

  // Configured.
  AssetRef<AudioClip> clickSound;        // played when the menu closes
  int index = 0;                         // not read
  std::vector<Ref<GameObject>> buttons;  // the five emoji choices, in menu order
  Ref<GameObject> other_obj;             // the emoji button

 private:
  // Shrinks `buttons` entry `i`, then the one before; after entry 0, the menu is closed.
  void ShrinkChoice(int i);
  void Closed();
};
