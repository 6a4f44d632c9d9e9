#pragma once
// What the event system tells the UI element a press went to. A component takes presses (down,
// up, click) or drags or both by implementing this beside Component; the event system looks for it
// from the hit element up through its parents, among enabled components only.

#include "platform/math/vec.h"

struct PointerEventData {
  int pointerId = -1;   // the finger id, or -1 for the mouse
  Vec2 position;        // screen pixels now, origin bottom-left
  Vec2 delta;           // screen pixels moved since the last frame
  Vec2 pressPosition;   // where the press began
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool receivesPresses() const { return false; }
  virtual bool receivesDrags() const { return false; }
  // True: a drag begins once the pointer has moved the event system's threshold from the press.
  // False: at the first move (a slider follows the finger at once).
  virtual bool usesDragThreshold() const { return true; }

  virtual void OnPointerDown(const PointerEventData& e) {}
  virtual void OnPointerUp(const PointerEventData& e) {}
  // Released over the element that took the press, with no drag taking the press away in between.
  virtual void OnPointerClick(const PointerEventData& e) {}
  // While pressed: the pointer went off the element (false) or back onto it (true).
  virtual void OnPressedPointerInside(bool inside) {}

  // The press landed on (or inside) this drag receiver; a drag may follow.
  virtual void OnInitializePotentialDrag(const PointerEventData& e) {}
  virtual void OnBeginDrag(const PointerEventData& e) {}
  virtual void OnDrag(const PointerEventData& e) {}
  virtual void OnEndDrag(const PointerEventData& e) {}
};
