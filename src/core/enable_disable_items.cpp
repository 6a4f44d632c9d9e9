/*
 * Switches a room's listed items off and back on in two passes over the same lists. The block pass
 * reads each item's state, records the index of one already off, then switches it off; the unblock
 * pass switches on what has no record and empties the records at the end. Records are positions in
 * the lists, not objects, so a list must keep its order between the two calls. Draggable props and
 * characters share one pair of helpers, while colliders, buttons, lockers and images each have
 * their own loop.
 */
#include "core/enable_disable_items.h"

#include <algorithm>

#include "core/camera_controller.h"
#include "core/camera_controller1.h"
#include "core/interactable.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

constexpr Color kHidden{1, 1, 1, 0};   // a blocked button disappears
constexpr Color kShown{1, 1, 1, 1};
constexpr const char* kDropDownButtonTag = "DropDownButton";

bool Recorded(const std::vector<int>& indices, int i) {
  return std::find(indices.begin(), indices.end(), i) != indices.end();
}

// Each list switches its items through one property; a missing object or part is skipped (and,
// when blocking, not recorded: there is nothing to leave off).
Collider2D* ColliderOf(GameObject* o) { return o ? o->GetComponent<Collider2D>() : nullptr; }
Interactable* InteractableOf(GameObject* o) { return o ? o->GetComponent<Interactable>() : nullptr; }
Component* LockerOf(GameObject* o) { return o ? o->GetComponentByTypeName("LockerObject") : nullptr; }
Button* ButtonOf(GameObject* o) { return o ? o->GetComponent<Button>() : nullptr; }
void SetImageColor(GameObject* o, Color c) {
  if (Image* image = o ? o->GetComponent<Image>() : nullptr) image->color = c;
}

void DisableDraggables(const std::vector<Ref<GameObject>>& items, std::vector<int>& wereOff) {
  for (size_t i = 0; i < items.size(); ++i) {
    Interactable* interactable = InteractableOf(items[i].Get());
    if (!interactable) continue;
    // Must be read before the next line clears the flag, or every item would look already off.
    // With flags true, false, true, wereOff gains 1 and all three end false.
    if (!interactable->isAllowToDrag) wereOff.push_back(static_cast<int>(i));
    interactable->isAllowToDrag = false;
  }
}

// For wereOff holding 1, items 0 and 2 become draggable and item 1 is left as it is. The records
// are only read here; EnableInteractiveItems clears them after its last loop.
void EnableDraggables(const std::vector<Ref<GameObject>>& items, const std::vector<int>& wereOff) {
  for (size_t i = 0; i < items.size(); ++i) {
    Interactable* interactable = InteractableOf(items[i].Get());
    if (interactable && !Recorded(wereOff, static_cast<int>(i))) interactable->isAllowToDrag = true;
  }
}

// The room's camera, whichever controller pans it: a room over a taller picture brings the touring
// one, and a pop-up must hold that one still too.
void SetRoomCameraEnabled(bool enabled) {
  if (CameraController* camera = CameraController::instance) camera->SetEnabled(enabled);
  if (CameraController1* camera = CameraController1::instance) camera->SetEnabled(enabled);
}

}  // namespace

void EnableDisableItems::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("tapObject", tapObject);
  v("tapObjectWhichAreFalse", tapObjectWhichAreFalse);
  v("dragObject", dragObject);
  v("dragObjectWhichAreFalse", dragObjectWhichAreFalse);
  v("characterObject", characterObject);
  v("characterObjectWhichAreFalse", characterObjectWhichAreFalse);
  v("lockers", lockers);
  v("lockersObjectWhichAreDisabled", lockersObjectWhichAreDisabled);
  v("buttons", buttons);
  v("buttonsWhichAreFalse", buttonsWhichAreFalse);
  v("uiImages", uiImages);
  v("uiImagesWhichAreFalse", uiImagesWhichAreFalse);
  v("hasCameraController", hasCameraController);
  v("disableMutliTouch", disableMutliTouch);
}

void EnableDisableItems::Methods(MethodVisitor& v) {
  v("DisableInteractiveItems", this, &EnableDisableItems::DisableInteractiveItems);
  v("EnableInteractiveItems", this, &EnableDisableItems::EnableInteractiveItems);
}

void EnableDisableItems::Start() {
  if (disableMutliTouch) Input::Current().multiTouchEnabled = false;
}

// An object listed twice still comes back: the first entry switches it off, the second finds it
// off and records its own index, and the unblock switches it on through the first entry.
void EnableDisableItems::DisableInteractiveItems() {
  for (size_t i = 0; i < tapObject.size(); ++i) {
    Collider2D* collider = ColliderOf(tapObject[i].Get());
    if (!collider) continue;
    if (!collider->enabled()) tapObjectWhichAreFalse.push_back(static_cast<int>(i));
    collider->SetEnabled(false);
  }
  DisableDraggables(dragObject, dragObjectWhichAreFalse);
  DisableDraggables(characterObject, characterObjectWhichAreFalse);
  for (size_t i = 0; i < buttons.size(); ++i) {
    Button* button = ButtonOf(buttons[i].Get());
    if (!button) continue;
    if (!button->interactable) buttonsWhichAreFalse.push_back(static_cast<int>(i));
    button->interactable = false;
    SetImageColor(buttons[i].Get(), kHidden);
  }
  for (size_t i = 0; i < lockers.size(); ++i) {
    Component* locker = LockerOf(lockers[i].Get());
    if (!locker) continue;
    if (!locker->enabled()) lockersObjectWhichAreDisabled.push_back(static_cast<int>(i));
    locker->SetEnabled(false);
  }
  for (size_t i = 0; i < uiImages.size(); ++i) {
    GameObject* image = uiImages[i].Get();
    if (!image) continue;
    // Tests the object's own flag, so an image hidden only by an inactive parent is not recorded
    // as off.
    if (!image->activeSelf()) uiImagesWhichAreFalse.push_back(static_cast<int>(i));
    image->SetActive(false);
  }
  // The camera has no record of its state: the unblock switches it on whatever it was before.
  if (hasCameraController) SetRoomCameraEnabled(false);
}

void EnableDisableItems::EnableInteractiveItems() {
  for (size_t i = 0; i < tapObject.size(); ++i) {
    Collider2D* collider = ColliderOf(tapObject[i].Get());
    if (collider && !Recorded(tapObjectWhichAreFalse, static_cast<int>(i))) collider->SetEnabled(true);
  }
  EnableDraggables(dragObject, dragObjectWhichAreFalse);
  EnableDraggables(characterObject, characterObjectWhichAreFalse);
  for (size_t i = 0; i < buttons.size(); ++i) {
    GameObject* object = buttons[i].Get();
    Button* button = ButtonOf(object);
    // A button found means the object exists, which the tag test at the end of the loop body
    // relies on.
    if (!button) continue;
    if (!Recorded(buttonsWhichAreFalse, static_cast<int>(i))) {
      button->interactable = true;
      SetImageColor(object, kShown);
    }
    // Reaches recorded buttons too: a drop-down button that was off before the block gets its
    // image back but stays non-interactable, while other recorded buttons keep the hidden colour.
    if (object->CompareTag(kDropDownButtonTag)) SetImageColor(object, kShown);
  }
  for (size_t i = 0; i < lockers.size(); ++i) {
    Component* locker = LockerOf(lockers[i].Get());
    if (locker && !Recorded(lockersObjectWhichAreDisabled, static_cast<int>(i))) locker->SetEnabled(true);
  }
  for (size_t i = 0; i < uiImages.size(); ++i) {
    GameObject* image = uiImages[i].Get();
    if (image && !Recorded(uiImagesWhichAreFalse, static_cast<int>(i))) image->SetActive(true);
  }
  // Cleared only after the loops have read them. An index left behind would keep its item off at
  // the next unblock, even if the item had been on when that block began.
  tapObjectWhichAreFalse.clear();
  dragObjectWhichAreFalse.clear();
  lockersObjectWhichAreDisabled.clear();
  characterObjectWhichAreFalse.clear();
  buttonsWhichAreFalse.clear();
  uiImagesWhichAreFalse.clear();
  if (hasCameraController) SetRoomCameraEnabled(true);
}
