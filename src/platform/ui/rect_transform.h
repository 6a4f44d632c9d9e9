#pragma once
// The rectangle of a UI element, placed against its parent's rectangle (or the canvas): anchors as
// fractions of the parent, a pivot as a fraction of itself, and an offset and a size in canvas
// units. It sits beside the object's Transform: the Transform's local scale scales the rectangle
// about its pivot (a punch-scaled button), and its local position follows anchoredPosition.
//
// Moving the object through the Transform works too: a changed local position is taken over as the
// new anchoredPosition at the next layout (if both were changed since, anchoredPosition wins). When
// the object is first laid out, anchoredPosition is the truth. Rotation is ignored: UI rectangles
// stay upright.

#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/ui/rect.h"

struct UiSpace;

class RectTransform : public Component {
  PLAYHOUSE_COMPONENT(RectTransform)

 public:
  void Fields(FieldVisitor& v) override;

  // The rectangle on the screen in pixels (origin bottom-left), after every scale on the way to
  // the canvas. Computed from the hierarchy as it stands now.
  Rect screenRect() const;
  bool ContainsScreenPoint(Vec2 pixelsBottomLeftOrigin) const;
  // The rectangle in its own local units (canvas units before its own scale), relative to the pivot.
  Rect rect() const;
  // Where the element's local space lands on the screen (see ui_layout.h).
  UiSpace space() const;

  // Writes the laid-out position into anchoredPosition and the Transform's local position now
  // (layout does it for every element once a frame; code that reads anchoredPosition right after
  // moving the Transform calls this).
  void SyncWithTransform();
  // Canvas-unit size of the rectangle along each axis (what sizeDelta makes of the anchors).
  Vec2 size() const { return rect().size(); }

  // Configured. Anchors and pivot are fractions (0, 0) bottom-left to (1, 1) top-right.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;        // canvas units: the pivot's offset from the anchors' reference point
  Vec2 sizeDelta{100, 100};     // canvas units: the size beyond the distance between the anchors

 private:
  friend class UiLayout;
  // The offset to use now, given the anchor reference point in the parent's local units.
  Vec2 EffectiveAnchoredPosition(Vec2 referencePoint) const;
  void Commit(Vec2 referencePoint, Vec2 anchored);

  bool m_synced = false;   // laid out at least once
  Vec2 m_writtenLocal;     // the Transform's local position as layout last wrote it
  Vec2 m_writtenAnchored;  // anchoredPosition as layout last wrote it
};
