#include "platform/physics/polygon_decomposition.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMax = ColliderShape::kMaxVertices;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }  // > 0: a left turn at b

float SignedArea(const std::vector<Vec2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) twice += Cross(p[i], p[(i + 1) % p.size()]);
  return twice * 0.5f;
}

// Tolerances relative to the outline's size, so tiny and huge outlines behave alike.
struct Tolerance {
  float length;  // points closer than this are one point
  float turn;    // |Turn| below this is a straight line
};

Tolerance TolerancesFor(const std::vector<Vec2>& p) {
  float extent = 0;
  for (Vec2 v : p) extent = std::max({extent, std::fabs(v.x), std::fabs(v.y)});
  extent = std::max(extent, 1e-3f);
  return {extent * 1e-5f, extent * extent * 1e-6f};
}

// Drops repeated points (the closing one too) and points on a straight line between their neighbours.
std::vector<Vec2> Clean(const std::vector<Vec2>& outline, const Tolerance& tol) {
  std::vector<Vec2> p;
  for (Vec2 v : outline)
    if (p.empty() || Vec2::Distance(p.back(), v) > tol.length) p.push_back(v);
  while (p.size() > 1 && Vec2::Distance(p.front(), p.back()) <= tol.length) p.pop_back();
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const size_t n = p.size();
      const Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      // Straight on, or a spike that doubles back on itself.
      if (std::fabs(Turn(a, b, c)) <= tol.turn) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  return p;
}

bool IsConvex(const std::vector<Vec2>& p, const std::vector<int>& idx, const Tolerance& tol) {
  const size_t n = idx.size();
  for (size_t i = 0; i < n; ++i)
    if (Turn(p[idx[(i + n - 1) % n]], p[idx[i]], p[idx[(i + 1) % n]]) < -tol.turn) return false;
  return true;
}

bool InTriangle(Vec2 q, Vec2 a, Vec2 b, Vec2 c, bool strict) {
  const float d1 = Cross(b - a, q - a), d2 = Cross(c - b, q - b), d3 = Cross(a - c, q - c);
  return strict ? (d1 > 0 && d2 > 0 && d3 > 0) : (d1 >= 0 && d2 >= 0 && d3 >= 0);
}

// Ear clipping of a counter-clockwise simple polygon; false when no ear can be found.
bool Triangulate(const std::vector<Vec2>& p, const Tolerance& tol, std::vector<std::vector<int>>& triangles) {
  std::vector<int> ring(p.size());
  for (size_t i = 0; i < p.size(); ++i) ring[i] = static_cast<int>(i);
  while (ring.size() > 3) {
    bool clipped = false;
    // A point exactly on a candidate ear's edge blocks it at first; if that leaves no ear at all
    // (points touching a diagonal), only points strictly inside block.
    for (int pass = 0; pass < 2 && !clipped; ++pass) {
      const size_t m = ring.size();
      for (size_t i = 0; i < m && !clipped; ++i) {
        const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
        const Vec2 a = p[ia], b = p[ib], c = p[ic];
        if (Turn(a, b, c) <= tol.turn) continue;  // reflex or straight: not an ear
        bool blocked = false;
        for (size_t j = 0; j < m && !blocked; ++j) {
          const int iq = ring[j];
          if (iq == ia || iq == ib || iq == ic) continue;
          const Vec2 q = p[iq];
          if (q == a || q == b || q == c) continue;
          blocked = InTriangle(q, a, b, c, pass == 1);
        }
        if (blocked) continue;
        triangles.push_back({ia, ib, ic});
        ring.erase(ring.begin() + static_cast<long>(i));
        clipped = true;
      }
    }
    if (!clipped) return false;
  }
  if (Turn(p[ring[0]], p[ring[1]], p[ring[2]]) > tol.turn) triangles.push_back(ring);
  return true;
}

// Merges pieces that share an edge while the union stays convex and within kMax vertices.
void MergeNeighbours(const std::vector<Vec2>& p, const Tolerance& tol, std::vector<std::vector<int>>& pieces) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        const std::vector<int>& a = pieces[i];
        const std::vector<int>& b = pieces[j];
        if (a.size() + b.size() - 2 > static_cast<size_t>(kMax)) continue;
        for (size_t k = 0; k < a.size() && !merged; ++k) {
          const int from = a[k], to = a[(k + 1) % a.size()];
          // b runs the shared edge the other way: to → from.
          const auto at = std::find(b.begin(), b.end(), to);
          if (at == b.end()) continue;
          const size_t m = static_cast<size_t>(at - b.begin());
          if (b[(m + 1) % b.size()] != from) continue;
          std::vector<int> joined;
          for (size_t s = 0; s < a.size(); ++s) joined.push_back(a[(k + 1 + s) % a.size()]);  // to … from
          for (size_t s = 2; s < b.size(); ++s) joined.push_back(b[(m + s) % b.size()]);      // after from, before to
          if (!IsConvex(p, joined, tol)) continue;
          pieces[i] = std::move(joined);
          pieces.erase(pieces.begin() + static_cast<long>(j));
          merged = true;
        }
      }
    }
  }
}

// Andrew's monotone chain: counter-clockwise, without collinear points.
std::vector<Vec2> ConvexHull(std::vector<Vec2> p, const Tolerance& tol) {
  std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return p;
  std::vector<Vec2> hull(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Turn(hull[k - 2], hull[k - 1], p[i]) <= tol.turn) --k;
    hull[k++] = p[i];
  }
  for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Turn(hull[k - 2], hull[k - 1], p[i]) <= tol.turn) --k;
    hull[k++] = p[i];
  }
  hull.resize(k - 1);
  return hull;
}

// A convex ring cut into fans from its first vertex, each of at most kMax vertices.
void SplitConvex(const std::vector<Vec2>& p, const std::vector<int>& ring, std::vector<ColliderShape>& out) {
  if (ring.size() < 3) return;
  Vec2 buffer[kMax];
  for (size_t start = 1; start + 1 < ring.size();) {
    const size_t end = std::min(start + kMax - 2, ring.size() - 1);
    int n = 0;
    buffer[n++] = p[ring[0]];
    for (size_t i = start; i <= end; ++i) buffer[n++] = p[ring[i]];
    out.push_back(ColliderShape::Polygon(buffer, n));
    start = end;
  }
}

std::vector<int> Identity(size_t n) {
  std::vector<int> ring(n);
  for (size_t i = 0; i < n; ++i) ring[i] = static_cast<int>(i);
  return ring;
}

}  // namespace

void DecomposePolygon(const std::vector<Vec2>& outline, std::vector<ColliderShape>& out) {
  out.clear();
  const Tolerance tol = TolerancesFor(outline);
  std::vector<Vec2> p = Clean(outline, tol);
  if (p.size() < 3) return;
  auto useHull = [&] {
    const std::vector<Vec2> hull = ConvexHull(p, tol);  // fewer than 3 points when all lie on a line
    SplitConvex(hull, Identity(hull.size()), out);
  };
  const float area = SignedArea(p);
  if (std::fabs(area) <= tol.turn) {
    useHull();  // lobes of a crossed outline that cancel out, or a line
    return;
  }
  if (area < 0) std::reverse(p.begin(), p.end());

  const std::vector<int> whole = Identity(p.size());
  if (IsConvex(p, whole, tol)) {
    SplitConvex(p, whole, out);
    return;
  }
  std::vector<std::vector<int>> pieces;
  if (!Triangulate(p, tol, pieces)) {
    useHull();
    return;
  }
  MergeNeighbours(p, tol, pieces);
  for (const std::vector<int>& piece : pieces) SplitConvex(p, piece, out);
}
