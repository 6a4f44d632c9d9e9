/*
 * Keeps anchoredPosition and the Transform's local position in step, and answers rectangle queries
 * from the space UiLayout gives at the time of the call. Commit records what it wrote to both, and
 * EffectiveAnchoredPosition compares against that record to tell which one has changed since.
 */
#include "platform/ui/rect_transform.h"

#include "platform/object/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"

void RectTransform::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("anchorMin", anchorMin);
  v("anchorMax", anchorMax);
  v("pivot", pivot);
  v("anchoredPosition", anchoredPosition);
  v("sizeDelta", sizeDelta);
}

UiSpace RectTransform::space() const {
  const Transform* t = transform();
  return t ? UiLayout::SpaceOf(*t) : UiSpace{};
}

Rect RectTransform::screenRect() const { return space().ScreenRect(); }

bool RectTransform::ContainsScreenPoint(Vec2 pixels) const { return screenRect().Contains(pixels); }

Rect RectTransform::rect() const { return space().rect; }

Vec2 RectTransform::EffectiveAnchoredPosition(Vec2 referencePoint) const {
  if (!m_synced || anchoredPosition != m_writtenAnchored) return anchoredPosition;
  const Transform* t = transform();
  if (!t) return anchoredPosition;
  const Vec2 local = t->localPosition.xy();
  // Committed with reference 5 and offset 10, local x is 15; moving the Transform to 25 then
  // yields offset 20.
  if (local != m_writtenLocal) return local - referencePoint;
  return anchoredPosition;
}

void RectTransform::Commit(Vec2 referencePoint, Vec2 anchored) {
  Transform* t = transform();
  if (!t) return;
  anchoredPosition = anchored;
  const Vec2 local = referencePoint + anchored;
  t->localPosition.x = local.x;
  t->localPosition.y = local.y;
  // The record must equal the values just stored, or the next comparison would take this write for
  // an outside change.
  m_writtenAnchored = anchored;
  m_writtenLocal = local;
  m_synced = true;
}

void RectTransform::SyncWithTransform() {
  Transform* t = transform();
  if (!t) return;
  const Canvas* root = UiLayout::RootCanvasOf(t);
  if (root && root->transform() == t) return;  // a canvas's rectangle is the screen's
  UiLayout::ChildSpace(UiLayout::ParentSpaceOf(*t), *t, true);
}
