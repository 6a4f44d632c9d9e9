#pragma once
// An emoji choice of a character's emoji menu: a tap puts its face (`emojis[index]`) on the
// character in place of the normal face (`default_emoji`), gives the emoji button (`sprite_btn`)
// this choice's picture and gives the choice a small punch. The face stays after the menu closes.

#include <vector>

#include "core/activity.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/handle.h"

class Emoji_Selected : public Activity {
  PLAYHOUSE_COMPONENT(Emoji_Selected)

 public:
  void Fields(FieldVisitor& v) override;

  void StartActivity() override;  // chooses this emoji
  // Releases the camera lock, unless the saved "CharacterMode" (never written) says otherwise.
  void StopActivity() override;

  // Configured.
  AssetRef<AudioClip> clickSound;          // not read
  int index = 0;                           // which entry of `emojis` this choice shows
  std::vector<Ref<GameObject>> emojis;     // the faces on the character, one per choice
  std::vector<Ref<GameObject>> emojisBtn;  // not read
  Ref<GameObject> default_emoji;           // the character's normal face
  Ref<GameObject> sprite_btn;              // takes this choice's sprite
};
