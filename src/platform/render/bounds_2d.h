#pragma once
// An axis-aligned box in world units: what a renderer covers, what a camera shows.

#include <algorithm>

#include "platform/math/vec.h"

struct Bounds2D {
  Vec2 min;  // world units, bottom-left
  Vec2 max;  // world units, top-right

  Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
  Vec2 extents() const { return size() * 0.5f; }
  // Edges count as inside.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Intersects(const Bounds2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  // Grows to include `p`.
  void Encapsulate(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  static Bounds2D FromCenterSize(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
  constexpr bool operator==(const Bounds2D&) const = default;
};
