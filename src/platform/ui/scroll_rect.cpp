/*
 * Scrolls by writing the content's anchoredPosition, while measuring in screen pixels. AxisExtent
 * gives view and content along one axis, the position and clamping methods work from that, and
 * MoveContent turns pixels back into the parent's units. Drag callbacks place the content from the
 * pointer. Update then clamps or glides, measures the drag's speed, syncs the bars and raises
 * onValueChanged, in that order.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/object/transform.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_layout.h"

namespace {

float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

constexpr float kStopSpeed = 1;  // content units per second below which a glide stops

}  // namespace

void ScrollRect::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("content", content);
  v("viewport", viewport);
  v("horizontal", horizontal);
  v("vertical", vertical);
  v("movementType", movementType);
  v("inertia", inertia);
  v("decelerationRate", decelerationRate);
  v("horizontalScrollbar", horizontalScrollbar);
  v("verticalScrollbar", verticalScrollbar);
}

void ScrollRect::OnEnable() {
  if (Scrollbar* bar = horizontalScrollbar.Get()) bar->onValueChanged.AddListener(this, &ScrollRect::OnHorizontalScrollbar);
  if (Scrollbar* bar = verticalScrollbar.Get()) bar->onValueChanged.AddListener(this, &ScrollRect::OnVerticalScrollbar);
  // Without this seed, a drag begun before the first Update would count the distance from an
  // outdated position as speed.
  if (RectTransform* c = content.Get()) m_previousPosition = c->anchoredPosition;
}

void ScrollRect::OnDisable() {
  if (Scrollbar* bar = horizontalScrollbar.Get()) bar->onValueChanged.RemoveListener(this, &ScrollRect::OnHorizontalScrollbar);
  if (Scrollbar* bar = verticalScrollbar.Get()) bar->onValueChanged.RemoveListener(this, &ScrollRect::OnVerticalScrollbar);
  // Update neither clamps nor glides while m_dragging is set, so a drag cut short by disabling
  // must not leave it on.
  m_dragging = false;
  m_velocity = {};
}

bool ScrollRect::AxisExtent(int axis, Extent& out) const {
  const RectTransform* c = content.Get();
  if (!c) return false;
  Rect view;
  if (const RectTransform* vp = viewport.Get()) view = vp->screenRect();
  else if (transform()) view = UiLayout::SpaceOf(*transform()).ScreenRect();
  const Rect cr = c->screenRect();
  out.viewMin = axis == 0 ? view.xMin() : view.yMin();
  out.viewSize = axis == 0 ? view.width : view.height;
  out.contentMin = axis == 0 ? cr.xMin() : cr.yMin();
  out.contentSize = axis == 0 ? cr.width : cr.height;
  // Content smaller than the view counts as view-sized around its pivot: it stays on its pivot's side.
  if (out.contentSize < out.viewSize) {
    // With a view of 0..100, content of 0..40 and pivot 0.5, this gives -30..70. ClampOffset then
    // answers 30, which centres the real content at 30..70. With pivot 0 it stays at 0..40.
    out.contentMin -= (out.viewSize - out.contentSize) * Axis(c->pivot, axis);
    out.contentSize = out.viewSize;
  }
  return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  Extent e;
  if (!AxisExtent(axis, e)) return 0;
  const float hidden = e.contentSize - e.viewSize;
  // With almost nothing hidden the division below would blow up, so the answer is just which side
  // the content has moved to.
  if (hidden <= 1e-3f) return e.viewMin > e.contentMin + 1e-3f ? 1.0f : 0.0f;
  // A view starting at 0 and 100 long over content starting at -50 and 300 long gives 50 / 200 =
  // 0.25.
  return (e.viewMin - e.contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  if (movementType == ScrollMovementType::Clamped) value = std::clamp(value, 0.0f, 1.0f);
  Extent e;
  if (!AxisExtent(axis, e)) return;
  const float hidden = std::max(0.0f, e.contentSize - e.viewSize);
  // The inverse of NormalizedPosition: the wanted content start minus the present one is the
  // distance to move.
  MoveContent(axis, (e.viewMin - value * hidden) - e.contentMin);
}

// At most one edge can show a gap, because AxisExtent makes the content at least as long as the
// view. A view of 0..100 over content of -250..50 gives 50.
float ScrollRect::ClampOffset(int axis) const {
  Extent e;
  if (!AxisExtent(axis, e)) return 0;
  if (e.contentMin > e.viewMin) return e.viewMin - e.contentMin;
  const float contentMax = e.contentMin + e.contentSize, viewMax = e.viewMin + e.viewSize;
  if (contentMax < viewMax) return viewMax - contentMax;
  return 0;
}

void ScrollRect::MoveContent(int axis, float pixels) {
  RectTransform* c = content.Get();
  if (!c || pixels == 0) return;
  c->SyncWithTransform();
  const float scale = Axis(UiLayout::ParentSpaceOf(*c->transform()).scale, axis);
  // A parent scaled to zero has no units to convert into. At scale 2, 30 pixels become 15 units.
  if (scale == 0) return;
  Axis(c->anchoredPosition, axis) += pixels / scale;
}

// A press stops a running glide before any drag begins, and the speed measured in a drag builds up
// from zero.
void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { m_velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  RectTransform* c = content.Get();
  if (!c || !isActiveAndEnabled()) return;
  c->SyncWithTransform();
  // From the press, not from where the drag threshold was crossed: the content stays under the finger.
  m_pointerStart = e.pressPosition;
  m_contentStart = c->anchoredPosition;
  m_dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* c = content.Get();
  if (!m_dragging || !c) return;
  const Vec2 scale = UiLayout::ParentSpaceOf(*c->transform()).scale;
  c->SyncWithTransform();
  for (int axis = 0; axis < 2; ++axis) {
    if (!AxisEnabled(axis) || Axis(scale, axis) == 0) continue;
    // Worked out from the drag's start rather than added up step by step, so a pointer that went
    // 40 pixels past a clamped end must come back 40 before the content moves again.
    Axis(c->anchoredPosition, axis) =
        Axis(m_contentStart, axis) + (Axis(e.position, axis) - Axis(m_pointerStart, axis)) / Axis(scale, axis);
    if (movementType == ScrollMovementType::Clamped) MoveContent(axis, ClampOffset(axis));
  }
}

// The velocity is kept, and the next Update glides on from it.
void ScrollRect::OnEndDrag(const PointerEventData&) { m_dragging = false; }

void ScrollRect::Update() {
  RectTransform* c = content.Get();
  if (!c) return;
  c->SyncWithTransform();
  const float dt = Time::unscaledDeltaTime();
  const bool clamped = movementType == ScrollMovementType::Clamped;
  for (int axis = 0; axis < 2; ++axis) {
    float& v = Axis(m_velocity, axis);
    if (!AxisEnabled(axis)) {
      v = 0;
      continue;
    }
    // During a drag OnDrag alone places the content; gliding here as well would pull it away from
    // the pointer.
    if (m_dragging) continue;
    if (clamped) {
      // Checked even with no glide running, since the content or the viewport may have changed
      // size or place.
      const float off = ClampOffset(axis);
      if (off != 0) {
        MoveContent(axis, off);
        v = 0;
        continue;
      }
    }
    // A frame of no length keeps the speed for the next one; turning inertia off drops it.
    if (!inertia || dt <= 0) {
      if (!inertia) v = 0;
      continue;
    }
    if (v == 0) continue;
    // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a speed
    // of 1000 falls to about 367 after half a second and to 135 after a whole one.
    v *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (std::fabs(v) < kStopSpeed) v = 0;
    Axis(c->anchoredPosition, axis) += v * dt;
    if (clamped) {
      const float off = ClampOffset(axis);
      if (off != 0) {
        MoveContent(axis, off);
        v = 0;  // a glide stops at the end
      }
    }
  }
  if (m_dragging && inertia && dt > 0) {
    const Vec2 measured = (c->anchoredPosition - m_previousPosition) / dt;
    // Blends the measured speed in, so one uneven frame does not decide the glide. With dt 0.02, k
    // is 0.2 and a speed of 0 moves to 100 when 500 is measured; from 0.1 seconds up the
    // measurement replaces it.
    const float k = std::min(1.0f, dt * 10);
    m_velocity = m_velocity + (measured - m_velocity) * k;
  }
  m_previousPosition = c->anchoredPosition;
  // Comes before the comparison because a value written into a bar can move the content here, and
  // the event should report that in the same frame.
  SyncScrollbars();
  const Vec2 normalized{horizontalNormalizedPosition(), verticalNormalizedPosition()};
  if (normalized != m_lastNormalized) {
    // The starting (-1, -1) means nothing has been recorded yet, so the first position is stored
    // without an event.
    const bool first = m_lastNormalized == Vec2(-1, -1);
    m_lastNormalized = normalized;
    if (!first) onValueChanged.Invoke(normalized);
  }
}

void ScrollRect::SyncScrollbars() {
  m_updatingScrollbars = true;
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = axis == 0 ? horizontalScrollbar.Get() : verticalScrollbar.Get();
    Extent e;
    if (!bar || !AxisExtent(axis, e)) continue;
    // A value written into the bar since the last frame (by a script) moves the view first; SetValue
    // also tells the bar's own listeners.
    if (m_barWritten[axis] && bar->value != m_barValue[axis]) {
      // The flag is lowered so that our own listener accepts this value and moves the content. If
      // the bar has already announced it, SetValue notifies nobody.
      m_updatingScrollbars = false;
      bar->SetValue(bar->value);
      m_updatingScrollbars = true;
    }
    bar->SetSize(e.contentSize > 0 ? std::clamp(e.viewSize / e.contentSize, 0.0f, 1.0f) : 1.0f);
    bar->SetValueWithoutNotify(NormalizedPosition(axis));
    // Read back from the bar, which clamps: an Unrestricted position of 1.2 is held as 1, and
    // remembering 1.2 would look like a script's write next frame.
    m_barValue[axis] = bar->value;
    m_barWritten[axis] = true;
  }
  m_updatingScrollbars = false;
}

void ScrollRect::OnHorizontalScrollbar(float value) {
  if (!m_updatingScrollbars) SetHorizontalNormalizedPosition(value);
}

void ScrollRect::OnVerticalScrollbar(float value) {
  if (!m_updatingScrollbars) SetVerticalNormalizedPosition(value);
}
