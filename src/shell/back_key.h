#pragma once
// The device's back key goes up one level, one step per press, as phones and desktop games do. It
// closes the front-most pop-up or panel that has a way to close, in this order (the order they are
// drawn in, front to back):
//   1. the "ask a grown-up" panel (closed without opening anything);
//   2. the exit question: while it is shown the back key does nothing;
//   3. the rating pop-up, shown or on its way: "later";
//   4. the main menu's privacy note: closed as by its tick, except on the first launch, when only
//      the tick closes it;
//   5. a settings panel (a SettingScript's, a SettingHandler's): closed;
//   6. a pop-up card of the room's own (ClosedByBackKey): its close button is pressed.
// With none of them open it goes to the level above: in the main menu it asks to leave (the exit
// pop-up's own rule); in a room it presses the return button, in the room selection the home
// button, when they are pressable (the same fade, the same locks). Once a scene change is under
// way it does nothing.
//
// Every component that takes part calls BackKey::Step(*this) from its Update. The first such call
// in a frame whose back key went down takes the step for the open scenes; later calls in that frame
// find it taken, so the order in which the components update does not matter.

class Component;

class BackKey {
 public:
  static void Step(Component& caller);
};
