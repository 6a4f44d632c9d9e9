#pragma once
// A container prop that opens and closes on a tap (a cupboard, a drawer, a box). While it is
// closed the objects that lie in its inner placement areas cannot be dragged and the areas take
// no drops (and, if so configured, are hidden); opening it frees them. Every locker begins closed,
// whatever state the scene gives it. Started by the item mover's activity protocol; the camera
// stays still while the finger is on it. The interaction blocker switches the component off while
// a pop-up is open, and a disabled locker ignores taps.
//
// The two looks are either two sprites on the locker's own renderer, drawn one order lower while
// closed, or two scene objects shown in turn; its box collider takes the shape of each state, so
// the state decides where it can be tapped.

#include <vector>

#include "core/activity.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/data/enum_info.h"
#include "platform/math/vec.h"
#include "platform/object/handle.h"
#include "platform/render/sprite.h"

class Collider2D;
class Interactable;

enum class lockerState { open = 0, close = 1 };
PLAYHOUSE_ENUM(lockerState, open, close);

class LockerObject : public Activity {
  PLAYHOUSE_COMPONENT(LockerObject)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  // Locks its areas and shows the closed state.
  void Start() override;

  // Past the tap guard: holds the camera, and opens a closed locker (openingSound) or closes an
  // open one (closingSound).
  void StartActivity() override;
  // Lets the camera pan again.
  void StopActivity() override;

  // The state. Writing it shows that state at once (look, collider, locking), with no sound.
  lockerState CurrentState() const { return currentState; }
  void CurrentState(lockerState value);

  // Show a state: the look, the collider, and the areas freed or locked. currentState is left as
  // it is.
  void OpenTheLocker();
  void CloseTheLocker();
  // Locks the areas' objects (not draggable) and the areas (no drops; hidden if so configured).
  void LockObjects();
  // Opens the areas again at once, and their objects to the finger 0.1 s later (ActivateButtons).
  void UnlockObjects();
  // The areas' objects draggable again.
  void ActivateButtons();

  // Configured.
  lockerState currentState = lockerState::close;              // whatever the scene says, Start closes it
  std::vector<Ref<Collider2D>> arrayOfAreaUnderConsidration;  // the inner areas, each a PlacingObjectData
  bool isToHideAlsoWhenClosed = false;                        // the areas' objects are inactive while closed
  AssetRef<Sprite> openStateImage;                            // on the locker's own sprite renderer
  AssetRef<Sprite> closeStateImage;
  Ref<GameObject> openStateObject;  // the looks of a locker without a sprite renderer
  Ref<GameObject> closeStateObject;
  Vec2 openOffset;  // the locker's box collider while open, local units
  Vec2 openSize;
  Vec2 closeOffset;  // and while closed
  Vec2 closeSize;
  AssetRef<AudioClip> openingSound;  // when a tap opens it
  AssetRef<AudioClip> closingSound;  // when a tap closes it

 private:
  // Sets isAllowToDrag of every object in the areas: below an area with points, every
  // Interactable under it; in an area without points, each child's own.
  void SetObjectsDraggable(bool draggable);
  // Shows one look; the sprite's order moves only when the look changes, so that the closed
  // look is always one order below the open one however often a state is shown again.
  void ShowLook(bool open);

  bool m_lookOpen = true;              // the look as the scene draws it before Start closes the locker
  std::vector<Interactable*> m_found;  // reused by each walk of an area
};
