#pragma once
// The one walk over a canvas's elements that drawing, hit testing and layout share: the canvas's
// object first, then every active descendant, parents before children, children in sibling order
// (which is drawing order: later is in front), each with its screen space and the clip of the
// masks above it. Allocates nothing.

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/ui_layout.h"

namespace ui_walk_detail {

template <class Visit>
void Walk(const Transform& t, const UiSpace& space, const Rect* clip, Visit& visit) {
  visit(t, space, clip);
  Rect own;
  const Rect* childClip = clip;
  const RectMask2D* mask = t.gameObject()->GetComponent<RectMask2D>();
  if (mask && mask->enabled()) {
    own = clip ? clip->Intersect(space.ScreenRect()) : space.ScreenRect();
    childClip = &own;
  }
  const auto& children = t.children();
  for (size_t i = 0; i < children.size(); ++i) {
    const Transform* child = children[i];
    if (!child->gameObject()->activeSelf()) continue;
    Walk(*child, UiLayout::ChildSpace(space, *child), childClip, visit);
  }
}

}  // namespace ui_walk_detail

// visit(const Transform&, const UiSpace&, const Rect* clipOrNull) for the canvas and its active
// descendants; the clip is in screen pixels.
template <class Visit>
void WalkCanvas(const Canvas& canvas, Vec2 screenSize, Visit& visit) {
  const Transform* t = canvas.transform();
  if (!t) return;
  ui_walk_detail::Walk(*t, UiLayout::CanvasSpace(canvas, screenSize), nullptr, visit);
}
