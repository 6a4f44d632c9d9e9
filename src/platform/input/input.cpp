/*
 * Turns a queue of fed finger, mouse and key events into one stable state per frame. Feeding
 * changes no state; BeginFrame first ages last frame's state, then applies events until Apply
 * returns false, which leaves that event and those behind it queued. The changed flags on the
 * slots and the mouse are what make Apply refuse, so they are cleared before draining. The button
 * merges the real mouse with the finger that drives it, and RefreshMouse recomputes it when either
 * changes.
 */
#include "platform/input/input.h"

#include <cassert>

#include "platform/world/world.h"

namespace {

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

Input::Input() { m_queue.reserve(64); }

Input& Input::Current() { return World::Current().input(); }

void Input::FingerDown(int fingerId, Vec2 pixels) { Feed({InputEventKind::FingerDown, fingerId, pixels, true}); }
void Input::FingerMove(int fingerId, Vec2 pixels) { Feed({InputEventKind::FingerMove, fingerId, pixels, true}); }
void Input::FingerUp(int fingerId, Vec2 pixels) { Feed({InputEventKind::FingerUp, fingerId, pixels, false}); }
void Input::FingerCancel(int fingerId) { Feed({InputEventKind::FingerCancel, fingerId, {}, false}); }
void Input::MouseButton(bool down, Vec2 pixels) { Feed({InputEventKind::MouseButton, 0, pixels, down}); }
void Input::MouseMove(Vec2 pixels) { Feed({InputEventKind::MouseMove, 0, pixels, false}); }
void Input::BackKey() { Feed({InputEventKind::BackKey, 0, {}, true}); }
void Input::FocusLost() { Feed({InputEventKind::FocusLost, 0, {}, false}); }

// The observer hears of an event on arrival, even one that Apply later delays or ignores.
void Input::Feed(const InputEvent& event) {
  m_queue.push_back(event);
  if (m_observer) m_observer->OnInputFed(event);
}

void Input::BeginFrame() {
  if (m_observer) m_observer->OnBeginFrame();

  // A touch reported as ended or cancelled last frame is gone; the others hold still until moved.
  for (int i = m_touchCount - 1; i >= 0; --i)
    if (IsOver(m_slots[i].touch.phase)) RemoveTouch(i);
  for (int i = 0; i < m_touchCount; ++i) {
    m_slots[i].touch.phase = TouchPhase::Stationary;
    m_slots[i].touch.deltaPosition = {};
    m_slots[i].changedThisFrame = false;
  }
  // Button down and up are read from the difference between this and the current value, so it must
  // be saved before any event is applied.
  m_mouseHeldLastFrame = m_mouseHeld;
  m_mouseChangedThisFrame = false;
  m_backKeyDown = false;

  while (m_next < m_queue.size() && Apply(m_queue[m_next])) ++m_next;
  // Erasing keeps the capacity: the queue stops allocating once it has seen its largest burst.
  m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(m_next));
  m_next = 0;
}

bool Input::Apply(const InputEvent& e) {
  switch (e.kind) {
    case InputEventKind::FingerDown: {
      // An id that still owns a slot gets no second one. If the slot changed this frame the event
      // waits; otherwise the finger is simply held and the repeated down is dropped.
      const int index = IndexOf(e.fingerId);
      if (index >= 0) return !m_slots[index].changedThisFrame;  // lifted this frame: down again next frame
      if (!multiTouchEnabled && m_touchCount > 0) {
        for (int i = 0; i < m_touchCount; ++i)
          if (!IsOver(m_slots[i].touch.phase)) return true;  // the first finger is held: ignore this one
        return false;  // the first finger lifted this frame: this one begins next frame
      }
      // With all ten slots taken, the event is consumed without a slot. The finger's later moves
      // and ups then find no index and are dropped too.
      if (m_touchCount == kMaxTouches) return true;
      const bool drivesMouse = simulateMouseWithTouches && m_mouseFingerId < 0;
      // A new press must not hide a release. If the driving finger lifts and another comes down in
      // the same frame, the release shows now and the new press begins next frame.
      if (drivesMouse && m_mouseChangedThisFrame) return false;
      Slot& slot = m_slots[m_touchCount++];
      slot.touch = Touch{e.fingerId, e.pixels, {}, TouchPhase::Began};
      slot.changedThisFrame = true;
      if (drivesMouse) {
        m_mouseFingerId = e.fingerId;
        m_mousePosition = e.pixels;
      }
      RefreshMouse();
      return true;
    }
    case InputEventKind::FingerMove: {
      const int index = IndexOf(e.fingerId);
      if (index < 0) return true;
      Slot& slot = m_slots[index];
      // Moves coalesce into one Moved frame; a move of a finger that began or ended this frame waits.
      if (slot.changedThisFrame && slot.touch.phase != TouchPhase::Moved) return false;
      // Deltas add up across coalesced moves: from x = 10, moves to 14 and then 20 give 4 + 6 = 10
      // for the frame.
      slot.touch.deltaPosition += e.pixels - slot.touch.position;
      slot.touch.position = e.pixels;
      slot.touch.phase = TouchPhase::Moved;
      slot.changedThisFrame = true;
      if (e.fingerId == m_mouseFingerId) m_mousePosition = e.pixels;
      return true;
    }
    case InputEventKind::FingerUp:
    case InputEventKind::FingerCancel: {
      const int index = IndexOf(e.fingerId);
      if (index < 0) return true;
      Slot& slot = m_slots[index];
      // Even after a move: the Moved frame is shown first, so listeners see the last position.
      if (slot.changedThisFrame) return false;
      const bool drivesMouse = e.fingerId == m_mouseFingerId;
      if (drivesMouse && m_mouseChangedThisFrame) return false;
      if (e.kind == InputEventKind::FingerUp) {
        slot.touch.deltaPosition += e.pixels - slot.touch.position;
        slot.touch.position = e.pixels;
        slot.touch.phase = TouchPhase::Ended;
      } else {
        slot.touch.phase = TouchPhase::Canceled;
      }
      slot.changedThisFrame = true;
      if (drivesMouse) {
        if (e.kind == InputEventKind::FingerUp) m_mousePosition = e.pixels;
        // Frees the pointer for the next finger that comes down. Fingers already held do not
        // inherit it, since only FingerDown assigns a driver.
        m_mouseFingerId = -1;
      }
      RefreshMouse();
      return true;
    }
    case InputEventKind::MouseButton: {
      // Works out in advance what RefreshMouse would arrive at. A mouse release while a finger
      // still holds the button changes nothing, so it need not wait.
      const bool changes = (e.down || TouchMouseHeld()) != m_mouseHeld;
      if (changes && m_mouseChangedThisFrame) return false;
      m_realMouseHeld = e.down;
      m_mousePosition = e.pixels;
      RefreshMouse();
      return true;
    }
    case InputEventKind::MouseMove:
      // A move right after a press or release shows on the next frame: the press keeps its point.
      if (m_mouseChangedThisFrame) return false;
      m_mousePosition = e.pixels;
      return true;
    case InputEventKind::BackKey:
      if (m_backKeyDown) return false;
      m_backKeyDown = true;
      return true;
    case InputEventKind::FocusLost: {
      // A finger that began or moved this frame must show that phase before Ended overwrites it,
      // so the whole event waits; the next check does the same for a fresh press.
      for (int i = 0; i < m_touchCount; ++i)
        if (!IsOver(m_slots[i].touch.phase) && m_slots[i].changedThisFrame) return false;
      if (m_mouseHeld && m_mouseChangedThisFrame) return false;
      for (int i = 0; i < m_touchCount; ++i) {
        Slot& slot = m_slots[i];
        if (IsOver(slot.touch.phase)) continue;
        slot.touch.phase = TouchPhase::Ended;
        slot.changedThisFrame = true;
      }
      // Both sources of the button are cleared before RefreshMouse, which then sees nothing held
      // and reports a single release.
      m_mouseFingerId = -1;
      m_realMouseHeld = false;
      RefreshMouse();
      return true;
    }
  }
  return true;
}

Touch Input::GetTouch(int index) const {
  assert(index >= 0 && index < m_touchCount && "touch index out of range");
  // Where asserts are compiled out, a bad index yields a default Touch: finger id -1, phase
  // Canceled.
  if (index < 0 || index >= m_touchCount) return Touch{};
  return m_slots[index].touch;
}

bool Input::GetMouseButtonDown(int button) const { return button == 0 && m_mouseHeld && !m_mouseHeldLastFrame; }
bool Input::GetMouseButton(int button) const { return button == 0 && m_mouseHeld; }
bool Input::GetMouseButtonUp(int button) const { return button == 0 && !m_mouseHeld && m_mouseHeldLastFrame; }

int Input::IndexOf(int fingerId) const {
  for (int i = 0; i < m_touchCount; ++i)
    if (m_slots[i].touch.fingerId == fingerId) return i;
  return -1;
}

void Input::RemoveTouch(int index) {
  // Shifting the later slots down keeps touches in the order they came down. BeginFrame removes
  // from the end backwards, so only slots it has already checked move.
  for (int i = index; i + 1 < m_touchCount; ++i) m_slots[i] = m_slots[i + 1];
  --m_touchCount;
}

bool Input::TouchMouseHeld() const {
  if (m_mouseFingerId < 0) return false;
  const int index = IndexOf(m_mouseFingerId);
  return index >= 0 && !IsOver(m_slots[index].touch.phase);
}

void Input::RefreshMouse() {
  const bool held = m_realMouseHeld || TouchMouseHeld();
  // Only a real flip uses up the frame's one button change. If mouse and finger both hold the
  // button, letting go of one leaves it held and sets no flag.
  if (held == m_mouseHeld) return;
  m_mouseHeld = held;
  m_mouseChangedThisFrame = true;
}
