#pragma once
// The room's input hub: once a frame turns the first finger (or the primary mouse button) into at
// most one of the static touch events, holding back a touch-begin that lands on the UI; and, each
// time it becomes active, publishes the size and bounds of the room background for drag limits.
//
// A touch the system cancels (a call, a notification, the window losing the pointer) raises no
// touch-ended event but a touch-cancelled one of its own, so that what the touch began (a drag, a
// held activity) can end instead of staying in the finger for good.

#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/scene_singleton.h"
#include "platform/render/bounds_2d.h"

class MainScript : public Component, public SceneSingleton<MainScript> {
  PLAYHOUSE_COMPONENT(MainScript)

 public:
  // Listener lists. TouchBegin carries the screen position in pixels (z 0 for a finger); moved and
  // ended carry nothing: a listener reads the pointer itself.
  using TouchBegin = Event<Vec3>;
  using TouchMoved = Event<>;
  using TouchEnded = Event<>;
  using TouchCancelled = Event<>;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Configured.
  Ref<Transform> bgTransform;  // the room background, an object with a SpriteRenderer
  bool isTouchEnabled = true;  // true: the first finger; false: the primary mouse button (reset to true on Awake)

  // Shared by everything that listens to the room's touches; listeners unsubscribe themselves.
  static inline TouchBegin OnMouseDown;
  static inline TouchMoved OnMouseMoved;
  static inline TouchEnded OnMouseEnded;
  static inline TouchCancelled OnMouseCancelled;  // the first finger's touch, cancelled by the system

  // The background as last measured, world units: half its height and width, and its bounds.
  static inline float maxHeightFromCenter = 0;
  static inline float maxWidthFromCenter = 0;
  static inline Bounds2D bgBounds;

 private:
  void ReadFinger();
  void ReadMouse();
};
