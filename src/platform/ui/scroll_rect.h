#pragma once
// A scroll view: dragging inside it moves its `content` within its viewport (its own rectangle when
// no viewport is given), horizontally (and vertically when asked). Clamped, the content never
// leaves the viewport's edges; content smaller than the viewport stays put at its pivot's side.
// Let go mid-drag, it glides on and slows down (inertia, in real time). Scroll bars given to it
// follow the position and move it when dragged. A drag that starts on a button inside takes the
// press away from the button, so scrolling never clicks.

#include "platform/data/enum_info.h"
#include "platform/object/component.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_event.h"

class RectTransform;
class Scrollbar;

enum class ScrollMovementType { Unrestricted, Clamped };
PLAYHOUSE_ENUM(ScrollMovementType, Unrestricted, Clamped);

class ScrollRect : public Component, public PointerHandler {
  PLAYHOUSE_COMPONENT(ScrollRect)

 public:
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // 0: the content's left edge at the viewport's left edge; 1: its right edge at the viewport's
  // right edge. Content no wider than the viewport reads 0. Setting clamps to 0..1 when Clamped.
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
  // 0 bottom, 1 top.
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

  // Content-parent units per second of real time.
  Vec2 velocity() const { return m_velocity; }
  void StopMovement() { m_velocity = {}; }
  bool isDragging() const { return m_dragging; }

  bool receivesDrags() const override { return true; }
  void OnInitializePotentialDrag(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

  // Configured.
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this object's own rectangle
  bool horizontal = true;
  bool vertical = false;
  ScrollMovementType movementType = ScrollMovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of its speed a glide keeps after one second
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;

  // The normalized position (x, y) after it changed, once a frame at most.
  UiEvent<Vec2> onValueChanged;

 private:
  struct Extent {
    float viewMin, viewSize, contentMin, contentSize;  // screen pixels along one axis
  };
  bool AxisExtent(int axis, Extent& out) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  // Screen pixels that bring the content back inside the viewport along `axis` (0 when inside).
  float ClampOffset(int axis) const;
  // Moves the content by `pixels` along `axis` (through its anchoredPosition).
  void MoveContent(int axis, float pixels);
  bool AxisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }
  void SyncScrollbars();
  void OnHorizontalScrollbar(float value);
  void OnVerticalScrollbar(float value);

  bool m_dragging = false;
  Vec2 m_pointerStart;  // screen pixels
  Vec2 m_contentStart;  // the content's anchoredPosition when the drag began
  Vec2 m_velocity;
  Vec2 m_previousPosition;  // the content's anchoredPosition at the end of the last Update
  Vec2 m_lastNormalized{-1, -1};
  bool m_updatingScrollbars = false;
  float m_barValue[2] = {0, 0};  // what SyncScrollbars last wrote into each bar
  bool m_barWritten[2] = {false, false};
};
