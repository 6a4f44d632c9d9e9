/*
 * Maps a pointer position along a track to a value between minValue and maxValue, and the value
 * back to the anchors of fill and handle. DragTo works in a 0..1 share, SetNormalizedValue turns
 * that into a value, and Set clamps, redraws and notifies if the value differs from m_lastValue.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("fillRect", fillRect);
  v("handleRect", handleRect);
  v("direction", direction);
  v("minValue", minValue);
  v("maxValue", maxValue);
  v("wholeNumbers", wholeNumbers);
  v("value", value);
  onValueChanged.persistent.Fields(v, "onValueChangedTargets", "onValueChangedMethods", "onValueChangedArguments");
}

void Slider::Methods(MethodVisitor& v) { v("SetValue", this, &Slider::SetValue); }

void Slider::Awake() {
  value = Clamp(value);
  // Keeps the first Update from announcing the loaded value as a change.
  m_lastValue = value;
  UpdateVisuals();
}

void Slider::Update() {
  Selectable::Update();
  if (value != m_lastValue) Set(value, true);  // written directly since the last frame
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // The limits may be given in either order; std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  value = Clamp(v);
  UpdateVisuals();
  if (value == m_lastValue) return;
  m_lastValue = value;
  if (notify) onValueChanged.Invoke(value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Also works with swapped limits: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool reversed = direction == SliderDirection::RightToLeft;
  // The fill grows from the starting side: at n = 0.3 it covers 0..0.3, or 0.7..1 when reversed.
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin.x = reversed ? 1 - n : 0;
    fill->anchorMax.x = reversed ? 1 : n;
  }
  if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = reversed ? 1 - n : n;
}

Rect Slider::DragArea() const {
  // The handle's parent is preferred, and the fill's serves only when there is no handle or it has
  // no parent.
  for (const Ref<RectTransform>* part : {&handleRect, &fillRect})
    if (RectTransform* rt = part->Get())
      if (Transform* parent = rt->transform()->parent()) return UiLayout::SpaceOf(*parent).ScreenRect();
  return transform() ? UiLayout::SpaceOf(*transform()).ScreenRect() : Rect{};
}

void Slider::DragTo(Vec2 screen) {
  const Rect area = DragArea();
  if (area.width <= 0) return;
  // Over an area of 50..250, a pointer at 100 with no grab offset gives 0.25, or 0.75 when
  // reversed.
  float n = (screen.x - m_grabOffset - area.xMin()) / area.width;
  if (direction == SliderDirection::RightToLeft) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  m_grabOffset = 0;
  // Grabbing the handle keeps it where the finger holds it instead of jumping its centre there.
  if (RectTransform* handle = handleRect.Get()) {
    const Rect r = handle->screenRect();
    if (r.Contains(e.position)) m_grabOffset = e.position.x - r.center().x;
  }
  // A press off the handle has offset 0, so the value goes straight to the pointer, and a drag
  // carries on from there.
  DragTo(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (!IsInteractable()) return;
  DragTo(e.position);
}
