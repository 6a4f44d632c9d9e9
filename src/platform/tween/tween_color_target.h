#pragma once
// What DOFade and DOColor animate: a component with a colour, such as a sprite renderer (tint and
// alpha) or a UI image. Implement it on a Component subclass; tweens hold the component by handle.

#include "platform/math/vec.h"

class TweenColorTarget {
 public:
  virtual ~TweenColorTarget() = default;
  virtual Color GetTweenColor() const = 0;
  virtual void SetTweenColor(Color color) = 0;
};
