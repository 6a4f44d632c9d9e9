#pragma once
// A horizontal scroll bar: a handle `size` (0..1) of the bar long, at `value` (0..1) of the way
// along. Dragging the handle moves it; pressing the bar beside it brings the handle's centre to the
// pointer. A new value calls the scene bindings and code listeners of onValueChanged, as a slider's
// does; a scroll view with this bar follows it (and moves it as it scrolls).

#include "platform/data/enum_info.h"
#include "platform/ui/rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft };
PLAYHOUSE_ENUM(ScrollbarDirection, LeftToRight, RightToLeft);

class Scrollbar : public Selectable {
  PLAYHOUSE_COMPONENT(Scrollbar)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Clamped to 0..1; raises onValueChanged when it changes.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  void SetSize(float newSize);

  bool receivesDrags() const override { return true; }
  bool usesDragThreshold() const override { return false; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

  // Configured.
  Ref<RectTransform> handleRect;  // its parent is the track the handle slides along
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  float value = 0;
  float size = 0.2f;

  UiEvent<float> onValueChanged;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  Rect Track() const;  // screen pixels
  void DragTo(Vec2 screen);

  float m_lastValue = 0;
  float m_grabOffset = 0;  // screen pixels from the handle's centre where it was grabbed
};
