/*
 * Keeps a value in 0..1 and shows it through the handle's horizontal anchors. Pointer input, calls
 * and direct writes to `value` all end in Set, which clamps, redraws and compares with
 * m_lastValue, so that a notifying change is announced once.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>

#include "platform/object/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

void Scrollbar::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("handleRect", handleRect);
  v("direction", direction);
  v("value", value);
  v("size", size);
  onValueChanged.persistent.Fields(v, "onValueChangedTargets", "onValueChangedMethods", "onValueChangedArguments");
}

void Scrollbar::Methods(MethodVisitor& v) { v("SetValue", this, &Scrollbar::SetValue); }

void Scrollbar::Awake() {
  value = std::clamp(value, 0.0f, 1.0f);
  // The loaded value counts as already known, so the first Update does not announce it.
  m_lastValue = value;
  UpdateVisuals();
}

void Scrollbar::Update() {
  Selectable::Update();
  if (value != m_lastValue) Set(value, true);  // written directly since the last frame
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  value = std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
  if (value == m_lastValue) return;
  // Stored before the listeners run, so one that sets the same value again ends at the check
  // above.
  m_lastValue = value;
  if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
  size = std::clamp(s, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.Get();
  if (!handle) return;
  const float s = std::clamp(size, 0.0f, 1.0f);
  const float v = direction == ScrollbarDirection::RightToLeft ? 1 - value : value;
  // Size 0.2 at value 0.5 spans 0.4 to 0.6 of the track; at value 1 it spans 0.8 to 1.
  handle->anchorMin.x = v * (1 - s);
  handle->anchorMax.x = v * (1 - s) + s;
}

Rect Scrollbar::Track() const {
  if (RectTransform* handle = handleRect.Get())
    if (Transform* parent = handle->transform()->parent()) return UiLayout::SpaceOf(*parent).ScreenRect();
  return transform() ? UiLayout::SpaceOf(*transform()).ScreenRect() : Rect{};
}

void Scrollbar::DragTo(Vec2 screen) {
  const Rect track = Track();
  const float handleWidth = track.width * std::clamp(size, 0.0f, 1.0f);
  const float travel = track.width - handleWidth;
  // A handle as long as its track has nowhere to go, and the division below needs a positive
  // travel.
  if (travel <= 0) return;
  // On a track of 0..200 with size 0.2, the handle is 40 and the travel 160, so a pointer at 100
  // with no grab offset gives 80 / 160 = 0.5.
  float v = (screen.x - m_grabOffset - handleWidth * 0.5f - track.xMin()) / travel;
  if (direction == ScrollbarDirection::RightToLeft) v = 1 - v;
  SetValue(v);
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  m_grabOffset = 0;
  if (RectTransform* handle = handleRect.Get()) {
    const Rect r = handle->screenRect();
    if (r.Contains(e.position)) {
      m_grabOffset = e.position.x - r.center().x;
      return;  // grabbing the handle moves nothing yet
    }
  }
  DragTo(e.position);
}

void Scrollbar::OnDrag(const PointerEventData& e) {
  if (!IsInteractable()) return;
  DragTo(e.position);
}
