#pragma once
// Routes touches and the mouse to the UI before any Start or Update of the frame (it joins the
// world's input systems while enabled): a press goes to the top-most raycast target's nearest
// press receiver (a Button, Slider, Scrollbar) and, when it moves, to its nearest drag receiver (a
// ScrollRect, Slider); a click fires on release over the element that took the press. Answers
// whether a pointer is over the UI and which control is selected. Scenes with UI carry one.
//
// With touches present, only touches are routed (the first finger also drives the mouse; routing it
// twice would press twice); otherwise the mouse's primary button is.

#include <array>

#include "platform/input/input.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_raycaster.h"
#include "platform/world/frame_hooks.h"

class GameObject;
class Graphic;
class World;

class EventSystem : public Component, public FrameSystem {
  PLAYHOUSE_COMPONENT(EventSystem)

 public:
  ~EventSystem() override;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // The event system that routes input: the first enabled one. Null when none is enabled.
  static EventSystem* current();

  // The mouse pointer (which the first finger drives) is over a raycast target of a drawn canvas.
  bool IsPointerOverGameObject();
  // That finger is down (or lifting this frame) over a raycast target of a drawn canvas.
  bool IsPointerOverGameObject(int fingerId);
  // The control the last press selected (an interactable Button, Slider, Scrollbar); a press
  // anywhere else clears it. Null when none, or once it is destroyed.
  GameObject* currentSelectedGameObject() const { return m_selected.Get(); }
  void SetSelectedGameObject(GameObject* selected) { m_selected = selected; }

  // The top-most raycast target under a screen point, or null.
  Graphic* RaycastTop(Vec2 screenPixels);

  // Routes this frame's input. Called by the world's frame loop.
  void Advance(float gameDeltaSeconds, float realDeltaSeconds) override;

  // Configured.
  int pixelDragThreshold = 10;  // screen pixels a press moves before a thresholded drag begins

 private:
  static constexpr int kMousePointer = -1;
  struct Pointer {
    bool active = false;
    int id = 0;
    bool seen = false;  // touches: reported this frame
    Vec2 position;
    Vec2 pressPosition;
    Ref<Component> press;  // the press receiver, until a drag takes the press away
    Ref<Component> drag;   // the drag receiver
    bool dragging = false;
    bool inside = false;   // over the press receiver (for its pressed tint)
  };

  World* world() const;
  Pointer* Find(int id);
  Pointer* Allocate(int id);
  void Press(Pointer& p, Vec2 position);
  void Move(Pointer& p, Vec2 position);
  void Release(Pointer& p, Vec2 position, bool canceled);
  PointerEventData EventFor(const Pointer& p, Vec2 delta) const;
  Component* HandlerAt(Vec2 position, bool presses);

  World* m_world = nullptr;  // the world it joined while enabled
  UiRaycaster m_raycaster;
  std::array<Pointer, Input::kMaxTouches + 1> m_pointers{};
  Ref<GameObject> m_selected;
};
