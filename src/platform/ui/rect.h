#pragma once
// An axis-aligned rectangle given by its bottom-left corner and size: UI rectangles in screen pixels
// (origin bottom-left, y up) or in an element's local units.

#include <algorithm>

#include "platform/math/vec.h"

struct Rect {
  float x = 0, y = 0;           // bottom-left corner
  float width = 0, height = 0;  // never negative when built with MinMax

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  // From two opposite corners in any order.
  static Rect MinMax(Vec2 a, Vec2 b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
  }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // The low edges are inside, the high edges are not, so two rectangles that share an edge never
  // both contain a point on it.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // The overlap; zero-sized at the nearer corner when there is none.
  Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::max(x0, std::min(xMax(), o.xMax())), y1 = std::max(y0, std::min(yMax(), o.yMax()));
    return {x0, y0, x1 - x0, y1 - y0};
  }
  constexpr bool operator==(const Rect&) const = default;
};
