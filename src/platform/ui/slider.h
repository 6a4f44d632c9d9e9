#pragma once
// A horizontal slider: a value between minValue and maxValue set by pressing or dragging along it
// (the handle's parent rectangle, else the fill's parent, else its own). It moves its handle and
// stretches its fill to the value. A new value calls the scene bindings (with the value when the
// binding gives no argument) and then the code listeners of onValueChanged; so does writing
// `value` directly, at the slider's next Update.

#include "platform/data/enum_info.h"
#include "platform/ui/rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft };
PLAYHOUSE_ENUM(SliderDirection, LeftToRight, RightToLeft);

class Slider : public Selectable {
  PLAYHOUSE_COMPONENT(Slider)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Clamped to [minValue, maxValue] (and rounded with wholeNumbers); raises onValueChanged when it
  // changes.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  bool receivesDrags() const override { return true; }
  bool usesDragThreshold() const override { return false; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

  // Configured.
  Ref<RectTransform> fillRect;    // stretched from the start to the value
  Ref<RectTransform> handleRect;  // moved to the value
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;

  UiEvent<float> onValueChanged;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  Rect DragArea() const;  // screen pixels
  void DragTo(Vec2 screen);

  float m_lastValue = 0;  // what listeners last heard (or the loaded value)
  float m_grabOffset = 0; // screen pixels from the handle's centre where it was grabbed
};
