/*
 * Turns one frame's mask boxes into disjoint pixel rectangles covering the masks' union and the
 * rest of the target. Begin sets the target size and empties the lists, Add snaps and clips each
 * box, and Finish cuts the target into a grid and sorts its cells into the two region lists. Until
 * Finish has run, Regions gives empty lists.
 */
#include "platform/render/sprite_mask_set.h"

#include <algorithm>
#include <cmath>

#include "platform/render/screen_view.h"

void SpriteMaskSet::Begin(int widthPixels, int heightPixels) {
  m_width = widthPixels;
  m_height = heightPixels;
  m_masks.clear();
  m_inside.clear();
  m_outside.clear();
}

void SpriteMaskSet::Add(const Bounds2D& worldBox, const ScreenView& view) {
  const Vec2 a = view.WorldToCanvas(worldBox.min);
  const Vec2 b = view.WorldToCanvas(worldBox.max);
  // Whole pixels: a pixel belongs to the mask when its centre does.
  CanvasRect r{std::round(std::min(a.x, b.x)), std::round(std::min(a.y, b.y)), std::round(std::max(a.x, b.x)),
               std::round(std::max(a.y, b.y))};
  // A box wholly off the target comes out inverted and is dropped: 900 to 950 on an 800 wide
  // target becomes 900 to 800.
  r.left = std::max(r.left, 0.0f);
  r.top = std::max(r.top, 0.0f);
  r.right = std::min(r.right, static_cast<float>(m_width));
  r.bottom = std::min(r.bottom, static_cast<float>(m_height));
  if (!r.IsEmpty()) m_masks.push_back(r);
}

void SpriteMaskSet::Finish() {
  m_inside.clear();
  m_outside.clear();
  // Both lists stay empty here, so callers must ask IsUnrestricted before clipping to Regions, or
  // VisibleOutsideMask would show nothing.
  if (m_masks.empty()) return;
  // A grid through every mask edge: each cell is wholly inside the union or wholly outside it.
  m_xs.clear();
  m_ys.clear();
  m_xs.push_back(0);
  m_xs.push_back(static_cast<float>(m_width));
  m_ys.push_back(0);
  m_ys.push_back(static_cast<float>(m_height));
  for (const CanvasRect& m : m_masks) {
    m_xs.push_back(m.left);
    m_xs.push_back(m.right);
    m_ys.push_back(m.top);
    m_ys.push_back(m.bottom);
  }
  // Repeated edges would give zero-width cells, whose centre fails the strict test below and
  // splits runs.
  std::sort(m_xs.begin(), m_xs.end());
  m_xs.erase(std::unique(m_xs.begin(), m_xs.end()), m_xs.end());
  std::sort(m_ys.begin(), m_ys.end());
  m_ys.erase(std::unique(m_ys.begin(), m_ys.end()), m_ys.end());

  for (size_t j = 0; j + 1 < m_ys.size(); ++j) {
    const float top = m_ys[j], bottom = m_ys[j + 1];
    const float cy = (top + bottom) * 0.5f;
    // Runs of cells with the same state along the row become one rectangle.
    size_t runStart = 0;
    bool runInside = false;
    // Masks 10 to 30 and 20 to 50 on a 100 wide target give outside 0 to 10, inside 10 to 50,
    // outside 50 to 100.
    for (size_t i = 0; i + 1 < m_xs.size(); ++i) {
      const float cx = (m_xs[i] + m_xs[i + 1]) * 0.5f;
      bool inside = false;
      for (const CanvasRect& m : m_masks)
        if (cx > m.left && cx < m.right && cy > m.top && cy < m.bottom) inside = true;
      if (i == 0) {
        runInside = inside;
      } else if (inside != runInside) {
        (runInside ? m_inside : m_outside).push_back({m_xs[runStart], top, m_xs[i], bottom});
        runStart = i;
        runInside = inside;
      }
    }
    (runInside ? m_inside : m_outside).push_back({m_xs[runStart], top, m_xs.back(), bottom});
  }
}

bool SpriteMaskSet::IsUnrestricted(SpriteMaskInteraction interaction) const {
  return interaction == SpriteMaskInteraction::None ||
         (interaction == SpriteMaskInteraction::VisibleOutsideMask && m_masks.empty());
}

const std::vector<CanvasRect>& SpriteMaskSet::Regions(SpriteMaskInteraction interaction) const {
  return interaction == SpriteMaskInteraction::VisibleInsideMask ? m_inside : m_outside;
}
