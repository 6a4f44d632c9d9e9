#pragma once
// One frame's sprite masks as rectangles of canvas pixels, and the disjoint rectangles a sprite may
// draw in for each mask interaction. Edges are snapped to whole pixels, so neighbouring pieces
// meet without seams or overlaps.

#include <vector>

#include "platform/render/bounds_2d.h"
#include "platform/render/sprite_modes.h"

struct ScreenView;

// Canvas pixels: x right, y down, origin top-left.
struct CanvasRect {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool IsEmpty() const { return right <= left || bottom <= top; }
};

class SpriteMaskSet {
 public:
  // Starts a frame over a target of `width` × `height` pixels.
  void Begin(int widthPixels, int heightPixels);
  // A mask's world box seen through `view`; parts off the target are dropped.
  void Add(const Bounds2D& worldBox, const ScreenView& view);
  // Works out the visible regions; call once after the last Add.
  void Finish();

  int maskCount() const { return static_cast<int>(m_masks.size()); }
  // Whether a sprite with `interaction` is drawn without clipping (None, or outside with no masks).
  bool IsUnrestricted(SpriteMaskInteraction interaction) const;
  // The disjoint rectangles a restricted sprite is clipped to (may be empty: nothing shows).
  const std::vector<CanvasRect>& Regions(SpriteMaskInteraction interaction) const;

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<CanvasRect> m_masks;
  std::vector<CanvasRect> m_inside;
  std::vector<CanvasRect> m_outside;
  std::vector<float> m_xs;  // cell edges
  std::vector<float> m_ys;
};
