#include "platform/render/line_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/data/component_registry.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/render_context.h"

namespace {

// A sharp turn would throw a mitre far out; beyond this many half-widths it is cut short, which
// narrows the corner but keeps the strip joined. 3 keeps turns up to about 140 degrees exact.
constexpr float kMiterLimit = 3.0f;
constexpr float kMinSegment = 1e-5f;  // world units: shorter segments give no direction

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 LeftNormal(Vec2 d) { return {-d.y, d.x}; }

Uint8 ToByte(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

LineRenderer::LineRenderer() = default;
LineRenderer::~LineRenderer() = default;

void LineRenderer::Fields(FieldVisitor& v) {
  Renderer2D::Fields(v);
  v("positions", positions);
  v("useWorldSpace", useWorldSpace);
  v("startWidth", startWidth);
  v("endWidth", endWidth);
  v("startColor", startColor);
  v("endColor", endColor);
  v("material", material);
}

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) {
    positions[static_cast<size_t>(index)] = position;
    return;
  }
  if (m_warnedIndex) return;
  m_warnedIndex = true;
  Debug::Log("LineRenderer on " + (gameObject() ? gameObject()->name : std::string("?")) + ": no point " +
             std::to_string(index) + " (it has " + std::to_string(positionCount()) + ")");
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions[static_cast<size_t>(index)];
}

Vec3 LineRenderer::WorldPosition(int index) const {
  const Vec3 p = GetPosition(index);
  if (useWorldSpace || !transform()) return p;
  return transform()->TransformPoint(p);
}

float LineRenderer::WidthAt(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  return startWidth + (endWidth - startWidth) * t;
}

Color LineRenderer::ColorAt(float t) const { return Color::Lerp(startColor, endColor, std::clamp(t, 0.0f, 1.0f)); }

Bounds2D LineRenderer::bounds() const {
  if (positions.empty()) {
    const Vec2 at = transform() ? transform()->position().xy() : Vec2{};
    return {at, at};
  }
  const Vec2 first = WorldPosition(0).xy();
  Bounds2D box{first, first};
  for (int i = 1; i < positionCount(); ++i) box.Encapsulate(WorldPosition(i).xy());
  const float half = std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f;
  box.min -= Vec2{half, half};
  box.max += Vec2{half, half};
  return box;
}

void LineRenderer::Draw(RenderContext& context) {
  const int n = positionCount();
  if (!context.renderer || n < 2) return;

  // World points and how far along the line each lies.
  m_points.resize(static_cast<size_t>(n));
  m_along.resize(static_cast<size_t>(n));
  float total = 0;
  for (int i = 0; i < n; ++i) {
    m_points[i] = WorldPosition(i).xy();
    if (i > 0) total += Vec2::Distance(m_points[i - 1], m_points[i]);
    m_along[i] = total;
  }
  if (total <= kMinSegment) return;  // every point in one place: nothing has a direction
  for (int i = 0; i < n; ++i) m_along[i] /= total;

  // Each point's offset to the strip's left edge for a half-width of 1: the segment's normal at
  // the ends, the mitre between the two neighbouring segments' normals inside. Repeated points
  // borrow the direction of the nearest real segment on each side.
  m_incoming.resize(static_cast<size_t>(n));
  Vec2 last{};
  for (int i = 0; i < n; ++i) {
    m_incoming[i] = last;
    if (i + 1 < n) {
      const Vec2 d = m_points[i + 1] - m_points[i];
      const float len = d.Length();
      if (len > kMinSegment) last = d / len;
    }
  }

  m_vertices.resize(static_cast<size_t>(2 * n));
  const Color tint = material ? material->color : Color{};
  Vec2 outgoing{};
  for (int i = n - 1; i >= 0; --i) {
    if (i + 1 < n) {
      const Vec2 d = m_points[i + 1] - m_points[i];
      const float len = d.Length();
      if (len > kMinSegment) outgoing = d / len;
    }
    const Vec2 in = m_incoming[i];
    const bool hasIn = in.x != 0 || in.y != 0;
    const bool hasOut = outgoing.x != 0 || outgoing.y != 0;
    Vec2 offset;
    if (hasIn && hasOut) {
      const Vec2 nIn = LeftNormal(in);
      Vec2 miter = nIn + LeftNormal(outgoing);
      const float len = miter.Length();
      if (len < 1e-4f) {
        offset = nIn;  // the line doubles back: no mitre exists, square the end off
      } else {
        miter = miter / len;
        offset = miter * std::min(1.0f / std::max(Dot(miter, nIn), 1e-6f), kMiterLimit);
      }
    } else {
      offset = LeftNormal(hasIn ? in : outgoing);
    }

    const float half = WidthAt(m_along[i]) * 0.5f;
    const Color c = ColorAt(m_along[i]);
    const SDL_Color colour{ToByte(c.r * tint.r), ToByte(c.g * tint.g), ToByte(c.b * tint.b), ToByte(c.a * tint.a)};
    const Vec2 left = context.view.WorldToCanvas(m_points[i] + offset * half);
    const Vec2 right = context.view.WorldToCanvas(m_points[i] - offset * half);
    m_vertices[2 * i] = SDL_Vertex{{left.x, left.y}, colour, {0, 0}};
    m_vertices[2 * i + 1] = SDL_Vertex{{right.x, right.y}, colour, {0, 0}};
  }

  // Two triangles per segment; the pattern only depends on the count.
  const size_t indexCount = static_cast<size_t>(6 * (n - 1));
  if (m_indices.size() != indexCount) {
    m_indices.resize(indexCount);
    for (int s = 0; s + 1 < n; ++s) {
      const int a = 2 * s;
      int* q = &m_indices[static_cast<size_t>(6 * s)];
      q[0] = a; q[1] = a + 1; q[2] = a + 2;
      q[3] = a + 1; q[4] = a + 3; q[5] = a + 2;
    }
  }

  context.out().Geometry(nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                         static_cast<int>(m_indices.size()));
}

void RegisterLineRendererComponents(ComponentRegistry& registry) { registry.Add<LineRenderer>(); }
