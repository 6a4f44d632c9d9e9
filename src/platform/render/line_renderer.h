#pragma once
// A polyline drawn as one triangle strip: a width and a colour that run linearly from the first
// point to the last (by length along the line), mitred joins, an optional material tint. Threads
// and strings set its points every frame; the world renderer draws it in sorting order.

#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/math/vec.h"
#include "platform/render/renderer_2d.h"
#include "platform/render/sprite.h"

class ComponentRegistry;
struct SDL_Vertex;

class LineRenderer : public Renderer2D {
  PLAYHOUSE_COMPONENT(LineRenderer)

 public:
  LineRenderer();
  ~LineRenderer() override;

  void Fields(FieldVisitor& v) override;

  void Draw(RenderContext& context) override;
  // The points in world space, grown by half the wider of the two widths. Fewer than one point:
  // an empty box at the object's position.
  Bounds2D bounds() const override;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows or shrinks the list; new points sit at (0, 0, 0). Negative counts read as 0. Growing
  // past the largest count so far allocates.
  void SetPositionCount(int count);
  // An index outside 0..positionCount-1 does nothing (one debug line per renderer).
  void SetPosition(int index, Vec3 position);
  // (0, 0, 0) outside 0..positionCount-1.
  Vec3 GetPosition(int index) const;
  // Point `index` in world space: as stored with useWorldSpace, else through the transform.
  Vec3 WorldPosition(int index) const;

  // Width (world units) and colour at `t` of the way along the line, 0 at the first point and 1
  // at the last; the material's tint is not included.
  float WidthAt(float t) const;
  Color ColorAt(float t) const;

  // Configured.
  std::vector<Vec3> positions;  // world units; in the object's local space unless useWorldSpace
  bool useWorldSpace = true;
  float startWidth = 0.1f;      // world units across the line at the first point
  float endWidth = 0.1f;        // ... and at the last
  Color startColor;
  Color endColor;
  // Optional. Its colour tints the whole line. A Material carries no picture yet, so lines are
  // always drawn untextured; an empty reference draws with the gradient alone.
  AssetRef<Material> material;

 private:
  bool m_warnedIndex = false;
  // Scratch reused every frame: sized once for the longest line, then no allocation.
  std::vector<Vec2> m_points;      // world units
  std::vector<float> m_along;      // 0..1 by length
  std::vector<Vec2> m_incoming;    // unit direction into each point; zero before the first segment
  std::vector<SDL_Vertex> m_vertices;
  std::vector<int> m_indices;
};

// Adds LineRenderer to the registry (the render folder's own list is RegisterRenderComponents).
void RegisterLineRendererComponents(ComponentRegistry& registry);
