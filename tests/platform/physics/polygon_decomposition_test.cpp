// Outlines of any shape become convex pieces Box2D takes, covering exactly the outline.

#include "platform/physics/polygon_decomposition.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sums the cross products of neighbouring corners, the last one wrapping round to the first, and
// halves the result. The unit square gives 0 + 1 + 1 + 0 = 2, so 1. The sign follows the winding:
// a clockwise piece counts as negative.
float Area(const ColliderShape& s) {
  float twice = 0;
  for (int i = 0; i < s.count; ++i) {
    const Vec2 a = s.vertices[i], b = s.vertices[(i + 1) % s.count];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice * 0.5f;
}

// Checks the turn at each corner through the cross product of its two edges. A right turn is
// negative and fails, so a clockwise piece fails too; the small tolerance lets straight corners
// and rounding pass.
bool Convex(const ColliderShape& s) {
  for (int i = 0; i < s.count; ++i) {
    const Vec2 a = s.vertices[i], b = s.vertices[(i + 1) % s.count], c = s.vertices[(i + 2) % s.count];
    if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-5f) return false;
  }
  return true;
}

bool Covered(const std::vector<ColliderShape>& pieces, Vec2 p) {
  for (const ColliderShape& s : pieces)
    if (s.Contains(p)) return true;
  return false;
}

// Corners run counter-clockwise from (r, 0), and the first is not repeated at the end.
std::vector<Vec2> Circle(int n, float r) {
  std::vector<Vec2> p;
  for (int i = 0; i < n; ++i) p.push_back({r * std::cos(i * 6.2831853f / n), r * std::sin(i * 6.2831853f / n)});
  return p;
}

TEST(PolygonDecompositionTest, PiecesAreConvexWithinEightVerticesAndCoverTheOutline) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
    // Zero means the area is not compared, as for the star.
    float area;
    std::vector<Vec2> inside, outside;
    size_t maxPieces;
  };
  // Ten corners, 36° apart, alternate between radius 1 at the tips and 0.4 in the notches.
  const std::vector<Vec2> star = [] {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) {
      const float r = i % 2 ? 0.4f : 1.0f;
      p.push_back({r * std::cos(i * 0.6283185f), r * std::sin(i * 0.6283185f)});
    }
    return p;
  }();
  // The limit of 7 for the circle is the least possible: 40 corners make 38 triangles, and a
  // convex piece with eight corners holds at most 6 of them.
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, {{0.5f, 0.5f}}, {{1.1f, 0.5f}}, 1},
      {"square, clockwise, repeated closing point", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, 1, {{0.5f, 0.5f}}, {}, 1},
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, {{1.5f, 0.5f}, {0.5f, 1.5f}}, {{1.5f, 1.5f}}, 2},
      {"U", {{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}}, 6,
       {{-1.5f, 1.8f}, {1.5f, 1.8f}, {0, 0.5f}}, {{0, 1.5f}}, 3},
      {"circle of 40 points", Circle(40, 1), 3.1287f, {{0.95f, 0}, {0, -0.95f}}, {{1.01f, 0}, {0.72f, 0.72f}}, 7},
      {"five-pointed star", star, 0, {{0.9f, 0}, {0, 0}}, {{0.5f, 0.5f}}, 10},
      {"collinear points on the edges", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}}, 4, {{1, 1}}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ColliderShape> pieces;
    DecomposePolygon(c.outline, pieces);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), c.maxPieces);
    float area = 0;
    for (const ColliderShape& s : pieces) {
      EXPECT_LE(s.count, ColliderShape::kMaxVertices);
      EXPECT_GE(s.count, 3);
      EXPECT_TRUE(Convex(s));
      EXPECT_TRUE(s.IsUsable());
      // Overlapping pieces would push the sum above the outline's area, and gaps would pull it
      // below.
      area += Area(s);
    }
    if (c.area > 0) {
      EXPECT_NEAR(area, c.area, 1e-3);
    }
    for (Vec2 p : c.inside) EXPECT_TRUE(Covered(pieces, p)) << p.x << ", " << p.y;
    for (Vec2 p : c.outside) EXPECT_FALSE(Covered(pieces, p)) << p.x << ", " << p.y;
  }
}

TEST(PolygonDecompositionTest, DegenerateOutlinesGiveNothingAndATangleGivesItsHull) {
  std::vector<ColliderShape> pieces;
  DecomposePolygon({{0, 0}, {1, 1}}, pieces);
  EXPECT_TRUE(pieces.empty());
  DecomposePolygon({{0, 0}, {1, 1}, {2, 2}}, pieces);
  EXPECT_TRUE(pieces.empty()) << "all on one line";
  DecomposePolygon({{0, 0}, {0, 0}, {0, 0}, {0, 0}}, pieces);
  EXPECT_TRUE(pieces.empty());

  // A bow tie crosses itself: no ear can be cut, so its hull (the unit square) stands in.
  DecomposePolygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  // The two loops of the bow tie wind in opposite directions, so its own signed area is 0; an area
  // of 1 can only come from the hull.
  EXPECT_NEAR(Area(pieces[0]), 1, 1e-5);
}

}  // namespace
