#pragma once
// The room selection: on the very first visit the room list glides once to its end and back before
// the rooms can be chosen ("Scroll" remembers it); a room button calls LevelSelection with its scene
// number, which locks the room buttons, arms the next advertisement and leaves for the room.

#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/time/routine.h"

class Scrollbar;

class Selection_Script : public Component {
  PLAYHOUSE_COMPONENT(Selection_Script)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;

  // Bound to the room buttons; `index` is the room's scene number (2 to 6).
  void LevelSelection(int index);

  // The first-visit demonstration: 0.01 more of the scroll bar every 0.01 s until it reaches the end.
  Routine MoveScroll();
  // The transition into the chosen room.
  Routine GoBackToSelectionScene(int index);
  // The room buttons stop answering: the scene is being left (for a room, or home).
  void LockRoomButtons();

  // Configured.
  Ref<GameObject> scroll;  // the room list; its second child carries the scroll bar
  Ref<GameObject> settingBtn;
  std::vector<int> levels;  // nothing reads it
  std::vector<Ref<GameObject>> levelHandler;     // the room buttons
  std::vector<Ref<GameObject>> interactableObj;  // made pressable once the list may be used
  int number = 0;                                // nothing reads it
  AssetRef<AudioClip> levelSelection;

 private:
  Scrollbar* ScrollBar() const;
  void MakeButtonsPressable();
};
