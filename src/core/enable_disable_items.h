#pragma once
// The interaction blocker: while a pop-up or a modal activity is open over a room, every listed
// prop, character, locker, button and UI image is switched off, and afterwards back on, except the
// ones that were already off when the block began (a locked drawer's contents stay locked).
//
// A second block while blocked records every item as already off, so the next unblock switches
// nothing on; an unblock with empty records (none before it, or after that one) switches every
// listed item on.

#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/object/scene_singleton.h"

class EnableDisableItems : public Component, public SceneSingleton<EnableDisableItems> {
  PLAYHOUSE_COMPONENT(EnableDisableItems)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;

  void DisableInteractiveItems();
  void EnableInteractiveItems();

  // Configured lists, each with the indices of its items found already off by the last block.
  std::vector<Ref<GameObject>> tapObject;        // through their 2D collider
  std::vector<int> tapObjectWhichAreFalse;
  std::vector<Ref<GameObject>> dragObject;       // through Interactable::isAllowToDrag
  std::vector<int> dragObjectWhichAreFalse;
  std::vector<Ref<GameObject>> characterObject;  // likewise
  std::vector<int> characterObjectWhichAreFalse;
  std::vector<Ref<GameObject>> lockers;          // through their LockerObject component
  std::vector<int> lockersObjectWhichAreDisabled;
  std::vector<Ref<GameObject>> buttons;          // through Button::interactable and their Image colour
  std::vector<int> buttonsWhichAreFalse;
  std::vector<Ref<GameObject>> uiImages;         // through their own active state
  std::vector<int> uiImagesWhichAreFalse;
  bool hasCameraController = false;  // switch the room camera controller off too
  bool disableMutliTouch = false;    // multi-touch off for this scene
};
