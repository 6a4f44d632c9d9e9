#pragma once
// The input seam: a backend (SDL, the headless test world, an input script) feeds finger, mouse and
// key events between frames; game code reads one consistent snapshot per frame: the touches with
// their phases, the primary mouse button (down, held, up), the mouse position and the back key.
//
// Fed events queue and are applied at the next BeginFrame in arrival order, with at most one
// change per finger, per mouse button and per back key in one frame: the first event that would
// change something a second time in the same frame (a finger's up right after its down, a move
// of a finger that only just began, a second click) stops the draining, and it and every later
// event wait for the next frame. So a down and an up fed together give a Began frame then an
// Ended frame, and moves fed while a finger is held coalesce into one Moved frame.
//
// Positions are pixels with the origin at the bottom-left of the screen (an SDL backend flips y).

#include <array>
#include <vector>

#include "platform/input/screen_mapping.h"
#include "platform/math/vec.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vec2 position;       // pixels, origin bottom-left
  Vec2 deltaPosition;  // pixels moved since the last frame
  TouchPhase phase = TouchPhase::Canceled;
};

enum class InputEventKind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseButton, MouseMove, BackKey, FocusLost };

// One fed event, as a backend reported it.
struct InputEvent {
  InputEventKind kind = InputEventKind::FocusLost;
  int fingerId = 0;   // finger events
  Vec2 pixels;        // finger down/move/up, mouse events
  bool down = false;  // MouseButton
};

// Sees every fed event as it arrives and every BeginFrame: the input recorder.
class InputObserver {
 public:
  virtual ~InputObserver() = default;
  virtual void OnInputFed(const InputEvent& event) = 0;
  virtual void OnBeginFrame() = 0;
};

class Input {
 public:
  static constexpr int kMaxTouches = 10;

  Input();

  // The running world's input (World::Current().input()).
  static Input& Current();

  // Feeding, between frames. Finger ids are the backend's; a finger that is not down ignores moves
  // and ups. FocusLost ends every held finger as a release (Ended, not Canceled) and releases the
  // mouse button: the game resumes without a finger stuck down.
  void FingerDown(int fingerId, Vec2 pixels);
  void FingerMove(int fingerId, Vec2 pixels);
  void FingerUp(int fingerId, Vec2 pixels);
  void FingerCancel(int fingerId);
  void MouseButton(bool down, Vec2 pixels);
  void MouseMove(Vec2 pixels);
  void BackKey();
  void FocusLost();

  // Called first in every frame: turns what arrived since the last frame into this frame's state.
  // Does not allocate once the queue has grown to the largest burst seen.
  void BeginFrame();

  // Reading, this frame. Touches are in the order their fingers came down.
  int touchCount() const { return m_touchCount; }
  Touch GetTouch(int index) const;
  // Button 0 is the primary button; other buttons never report pressed. While
  // simulateMouseWithTouches is on, the first finger also acts as button 0 and moves the pointer.
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 mousePosition() const { return m_mousePosition; }  // pixels, origin bottom-left
  bool backKeyDown() const { return m_backKeyDown; }      // pressed in this frame

  // Events that are fed but not yet applied (a test asks whether input is still in flight).
  bool HasPendingEvents() const { return m_next < m_queue.size(); }

  void SetObserver(InputObserver* observer) { m_observer = observer; }
  InputObserver* observer() const { return m_observer; }

  // Where the world camera looks until the camera itself exists; see screen_mapping.h.
  ScreenMapping& screenMapping() { return m_screen; }
  const ScreenMapping& screenMapping() const { return m_screen; }

  // Off: only the first finger down is reported; fingers that come down while it is held are
  // ignored for their whole life, even after the first one lifts.
  bool multiTouchEnabled = true;
  // The first finger down drives mouse button 0 and the mouse position, as phones do: code that
  // reads "the primary pointer" works the same with a finger and with a mouse.
  bool simulateMouseWithTouches = true;

 private:
  void Feed(const InputEvent& event);
  // Applies the event to this frame's state, or returns false when it must wait for the next frame.
  bool Apply(const InputEvent& event);
  int IndexOf(int fingerId) const;
  void RemoveTouch(int index);
  bool TouchMouseHeld() const;
  void RefreshMouse();

  // One touch slot: the public Touch plus whether its phase was already set this frame.
  struct Slot {
    Touch touch;
    bool changedThisFrame = false;
  };

  std::vector<InputEvent> m_queue;
  size_t m_next = 0;  // first queued event not yet applied
  InputObserver* m_observer = nullptr;
  ScreenMapping m_screen;

  std::array<Slot, kMaxTouches> m_slots{};
  int m_touchCount = 0;
  int m_mouseFingerId = -1;  // the finger that drives button 0, or -1

  bool m_realMouseHeld = false;  // from MouseButton events
  bool m_mouseHeld = false;      // this frame: a real or simulated press
  bool m_mouseHeldLastFrame = false;
  bool m_mouseChangedThisFrame = false;
  Vec2 m_mousePosition;
  bool m_backKeyDown = false;
};
