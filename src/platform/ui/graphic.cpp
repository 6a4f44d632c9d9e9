/*
 * Declares the scene fields that drawn elements share, leaving out the state tint, and derives the
 * colour they draw with.
 */
#include "platform/ui/graphic.h"

#include "platform/object/game_object.h"
#include "platform/ui/rect_transform.h"

void Graphic::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("color", color);
  v("raycastTarget", raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr; }

// Alpha multiplies too: 0.8 under a tint of 0.5 draws at 0.4.
Color Graphic::drawnColor() const {
  return {color.r * m_stateTint.r, color.g * m_stateTint.g, color.b * m_stateTint.b, color.a * m_stateTint.a};
}
