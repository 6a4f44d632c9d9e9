#pragma once
// The pour every contact prop shares. A prop the player holds against a receiver (a seed bag on
// soil or over a pot, a can or a bucket, a bag of fish or food, a teapot at a glass) is taken
// from the finger, moved over the receiver, tilted to its pouring angle, pours, tilts back and
// goes away: sent home, or flown to a fixed point and handed to drop resolution from there.
//
// The receivers write their own pours as timed routines and await these moves. A move whose
// prop has gone meanwhile ends at once; the routine then stops (test the sequence after each
// await: `if (!pour) co_return;`). Nothing here allocates once the routine pool is warm: the
// moves are tweens awaited frame by frame.

#include <string_view>

#include "platform/math/vec.h"
#include "platform/object/handle.h"
#include "platform/tween/tween.h"

class GameObject;
class Routine;
class Transform;

class PourSequence {
 public:
  // What the item mover's drag does to sizes while a prop is poured (1: no shrinking by height)
  // and once it has been handed back to the room.
  static constexpr float kPouringMinScaling = 1;
  static constexpr float kRoomMinScaling = 0.6f;

  // Takes `prop` from the finger: the item mover lets go of it without resolving a drop, so it
  // stays where the contact found it until the pour moves it. The placement areas of its own,
  // which the drag stopped taking drops and a release would have opened again, stay shut until
  // the pour hands the prop back (LandAndDrop, SendHome or GiveBack).
  void Begin(GameObject& prop);
  // Begin, for a pour that ends in drop resolution from a fixed point: the prop's collider goes
  // off (it touches nothing more and the finger cannot take it), the drag stops shrinking things
  // by height and the prop is at full size.
  void BeginFlight(GameObject& prop);
  // Begin, for a pour that ends at home: the prop may not be dragged until ResetMe gives it back.
  void BeginGoingHome(GameObject& prop);

  GameObject* prop() const;
  // A pour is under way and its prop is still there.
  explicit operator bool() const;

  // Awaitable moves of the prop, absolute world position and z angle (degrees).
  Routine MoveTo(Vec3 world, float seconds);
  Routine TiltTo(float degrees, float seconds);
  // Every sprite of the prop and its descendants on "Drag_Layer", then MoveTo.
  Routine FlyTo(Vec3 world, float seconds);

  // The end of a flight: the camera controller on again, the prop's sprites on "Default_Layer",
  // its drop resolved from where it is (InteractedWith), its own sprite's order `ownOrder` when
  // that is not kKeepOrder, its collider back on, and the drag sizing things by height again.
  static constexpr int kKeepOrder = -1;
  void LandAndDrop(int ownOrder = kKeepOrder);
  // The end of a pour that goes home: ResetMe of the prop's Interactable.
  void SendHome();
  // The prop's own placement areas take drops again, as after any release; the pour is over.
  void GiveBack();

 private:
  Ref<GameObject> m_prop;
};

// Awaits, in a timed routine, the end of `tween`: completed, killed or its target gone.
Routine Until(Tween tween);

// The prop is loose (top-level, as the item mover holds what it drags) and is the object being
// dragged: the test of the props that take over only from their own drag.
bool LooseWhileDragging(const GameObject& prop);
// The item mover's smallest drag scale; nothing without an item mover.
void SetDragMinScaling(float minScaling);
// Switches the room's camera controller component on.
void EnableCameraController();
// The placement areas in `prop`'s hierarchy (inactive ones included) take drops again: what the
// item mover's release does for a dragged object, which a prop taken from the finger never gets.
void OpenOwnAreas(GameObject& prop);
// Sorting layer `layer` for every sprite renderer of `object` and its descendants, inactive ones included.
void SetSpritesLayer(GameObject& object, std::string_view layer);
// The 2D collider of `object` itself on or off; nothing when it has none.
void SetOwnColliderEnabled(GameObject* object, bool enabled);
// The 2D collider of `object`'s child `index` on or off; nothing when either is missing.
void SetChildColliderEnabled(GameObject& object, int index, bool enabled);
