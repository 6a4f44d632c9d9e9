/*
 * Derives the smallest window from the design height alone, then caps it by the requested size.
 */
#include "app/minimum_window_size.h"

#include <algorithm>
#include <cmath>

WindowSize MinimumWindowSize(const DesignResolution& design) {
  // Rounded up, since rounding down would put the smallest button under the touch target: 1080
  // gives 471.3, so 472.
  const float height = std::ceil(kTouchTargetPoints * static_cast<float>(design.height) / kSmallestButtonUnits);
  const float width = std::ceil(height * kNarrowestAspect);
  return {static_cast<int>(width), static_cast<int>(height)};
}

WindowSize MinimumWindowSizeFor(const DesignResolution& design, WindowSize requested) {
  const WindowSize minimum = MinimumWindowSize(design);
  // Each side is capped separately: 630 x 472 against a requested 800 x 300 gives 630 x 300.
  return {std::min(minimum.width, requested.width), std::min(minimum.height, requested.height)};
}
