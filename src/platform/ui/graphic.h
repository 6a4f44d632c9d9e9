#pragma once
// The base of what a canvas draws (Image, Text): a colour, whether it catches the pointer, and its
// drawing. A Selectable lays a state tint (pressed, disabled) over the colour without changing it,
// so a tween or a script that sets `color` and a pressed button never fight.

#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/tween/tween_color_target.h"

class RectTransform;
struct UiDrawContext;
struct UiSpace;

class Graphic : public Component, public TweenColorTarget {
 public:
  static constexpr const char* kTypeName = "Graphic";

  void Fields(FieldVisitor& v) override;

  // Draws into `space` (its layout this frame); only called while enabled on an active object of
  // a drawn canvas.
  virtual void Draw(UiDrawContext& context, const UiSpace& space) = 0;

  RectTransform* rectTransform() const;
  // `color` times the state tint.
  Color drawnColor() const;
  Color stateTint() const { return m_stateTint; }
  void SetStateTint(Color tint) { m_stateTint = tint; }

  Color GetTweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }

  // Configured.
  Color color;                // tint and alpha of the whole element
  bool raycastTarget = true;  // catches presses (and so blocks what lies under it), visible or not

 private:
  Color m_stateTint;
};
