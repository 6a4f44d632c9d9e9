/*
 * Draws the active objects of a world's loaded scenes as coloured dots over a grid, using plain
 * SDL calls on an OffscreenCanvas. Render takes one ScreenView for the frame and paints in layers:
 * background, grid and axes, parent lines, then dots. The last two each walk the transform trees
 * from the scene roots and stop at inactive objects. The canvas is either owned or borrowed, and
 * everything after construction goes through m_canvas without caring which.
 */
#include "platform/render/debug_view_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/world/world.h"

namespace {
// Soft, warm colours that read against the cream background; none close to it or to the grid.
constexpr std::array<Rgba8, 8> kPalette = {{
    {232, 112, 96, 255},   // tomato
    {236, 178, 64, 255},   // sunflower
    {118, 184, 102, 255},  // grass
    {72, 166, 168, 255},   // teal
    {96, 150, 220, 255},   // sky
    {156, 128, 206, 255},  // lavender
    {222, 122, 170, 255},  // pink
    {236, 146, 74, 255},   // orange
}};
// The low alpha values rely on the blend mode Render sets before drawing the grid; unblended,
// these lines would come out solid.
constexpr Rgba8 kGrid{60, 70, 90, 24};
constexpr Rgba8 kAxis{60, 70, 90, 80};
constexpr Rgba8 kParentLine{80, 80, 100, 130};

constexpr int kCircleSegments = 24;
constexpr float kPi = 3.14159265358979323846f;

// FNV-1a: fixed by definition, unlike std::hash, so a name keeps its colour everywhere.
uint32_t StableHash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (char c : text) {
    // The cast matters: char is signed on some platforms, and a byte above 127 would then be
    // sign-extended and give another hash, hence another colour.
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h ^ (h >> 16);  // the low bits pick the colour; fold the better-mixed high ones in
}

// Scales the colour towards black for a dot's rim and keeps the alpha: a red of 232 becomes 150,
// the fraction being cut off.
Rgba8 Darker(Rgba8 c) {
  return {static_cast<uint8_t>(c.r * 0.65f), static_cast<uint8_t>(c.g * 0.65f), static_cast<uint8_t>(c.b * 0.65f),
          c.a};
}

void SetColour(SDL_Renderer* r, Rgba8 c) { SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a); }

const std::array<Vec2, kCircleSegments>& UnitCircle() {
  // Computed on the first call and shared by all dots after that; neighbouring points are 15
  // degrees apart.
  static const std::array<Vec2, kCircleSegments> points = [] {
    std::array<Vec2, kCircleSegments> p{};
    for (int i = 0; i < kCircleSegments; ++i) {
      const float a = 2 * kPi * i / kCircleSegments;
      p[i] = {std::cos(a), std::sin(a)};
    }
    return p;
  }();
  return points;
}

// A triangle fan on the stack: nothing is allocated per dot.
void FillDisc(SDL_Renderer* r, Vec2 centre, float radius, Rgba8 c) {
  const SDL_Color colour{c.r, c.g, c.b, c.a};
  std::array<SDL_Vertex, kCircleSegments + 1> vertices{};
  std::array<int, kCircleSegments * 3> indices{};
  vertices[0] = {{centre.x, centre.y}, colour, {0, 0}};
  const auto& circle = UnitCircle();
  for (int i = 0; i < kCircleSegments; ++i) {
    vertices[i + 1] = {{centre.x + circle[i].x * radius, centre.y + circle[i].y * radius}, colour, {0, 0}};
    indices[i * 3] = 0;
    indices[i * 3 + 1] = i + 1;
    // The modulo closes the circle: for i = 23 it gives 0 + 1, so the last triangle ends on the
    // first rim vertex. Vertex 0 is the centre, which is why rim indices start at 1.
    indices[i * 3 + 2] = (i + 1) % kCircleSegments + 1;
  }
  SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

Vec2 WorldPoint(const Transform* t) { return t->position().xy(); }
}  // namespace

// The class declares m_ownedCanvas before m_canvas, so the canvas exists by the time get() is
// called here. Swapping the two members would leave m_canvas reading a pointer that is not yet
// set.
DebugViewRenderer::DebugViewRenderer(int widthPixels, int heightPixels)
    : m_ownedCanvas(std::make_unique<OffscreenCanvas>(widthPixels, heightPixels)), m_canvas(m_ownedCanvas.get()) {}

// m_ownedCanvas stays null, so destroying the renderer leaves the borrowed canvas alone.
DebugViewRenderer::DebugViewRenderer(OffscreenCanvas& canvas) : m_canvas(&canvas) {}

DebugViewRenderer::~DebugViewRenderer() = default;

ScreenView DebugViewRenderer::view() const {
  ScreenView v(m_canvas->width(), m_canvas->height(), viewCenter);
  v.orthographicSize = orthographicSize;
  return v;
}

Rgba8 DebugViewRenderer::MarkerColor(std::string_view objectName) {
  // The palette size is part of the mapping: adding or removing a colour reassigns most names.
  return kPalette[StableHash(objectName) % kPalette.size()];
}

void DebugViewRenderer::Render(World& world) {
  SDL_Renderer* r = m_canvas->renderer();
  if (!r) return;
  const ScreenView v = view();

  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SetColour(r, kBackground);
  SDL_RenderClear(r);

  // Everything from here on may be translucent.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  DrawGrid(r, v);
  // Lines first, so every dot sits on top of the lines that meet it.
  for (Scene* scene : world.LoadedScenes()) {
    if (!scene) continue;
    const auto& roots = scene->rootTransforms();
    for (size_t i = 0; i < roots.size(); ++i) DrawParentLines(r, v, roots[i]);
  }
  for (Scene* scene : world.LoadedScenes()) {
    if (!scene) continue;
    const auto& roots = scene->rootTransforms();
    for (size_t i = 0; i < roots.size(); ++i) DrawMarkers(r, v, roots[i]);
  }
}

void DebugViewRenderer::DrawGrid(SDL_Renderer* r, const ScreenView& view) {
  const WorldRect visible = view.VisibleWorld();
  const float w = static_cast<float>(view.widthPixels);
  const float h = static_cast<float>(view.heightPixels);
  SetColour(r, kGrid);
  // Starts at the first whole unit inside the view: a left edge at -8.9 gives -8, -7 and so on up
  // to the right edge.
  for (float x = std::ceil(visible.left); x <= visible.right; x += 1) {
    // Zero is left to the axis; a translucent line under a translucent bar would darken it.
    if (x == 0) continue;
    const float px = view.WorldToCanvas({x, 0}).x;
    SDL_RenderDrawLineF(r, px, 0, px, h);
  }
  for (float y = std::ceil(visible.bottom); y <= visible.top; y += 1) {
    if (y == 0) continue;
    const float py = view.WorldToCanvas({0, y}).y;
    SDL_RenderDrawLineF(r, 0, py, w, py);
  }
  // The axes two pixels wide, so the origin is easy to find.
  const Vec2 origin = view.WorldToCanvas({0, 0});
  SetColour(r, kAxis);
  // Starting one pixel before the origin centres the two-pixel bar on it.
  const SDL_FRect xAxis{0, origin.y - 1, w, 2};
  const SDL_FRect yAxis{origin.x - 1, 0, 2, h};
  SDL_RenderFillRectF(r, &xAxis);
  SDL_RenderFillRectF(r, &yAxis);
}

void DebugViewRenderer::DrawParentLines(SDL_Renderer* r, const ScreenView& view, Transform* t) {
  // Returning here hides the whole subtree, the same rule DrawMarkers follows, so no line leads to
  // a dot that is not drawn.
  if (!t->gameObject()->activeSelf()) return;
  const Vec2 from = view.WorldToCanvas(WorldPoint(t));
  SetColour(r, kParentLine);
  const auto& children = t->children();
  for (size_t i = 0; i < children.size(); ++i) {
    Transform* child = children[i];
    if (!child->gameObject()->activeSelf()) continue;
    const Vec2 to = view.WorldToCanvas(WorldPoint(child));
    SDL_RenderDrawLineF(r, from.x, from.y, to.x, to.y);
  }
  // The children's own lines come in a second loop, because each nested call looks up its own
  // starting point and sets the colour again.
  for (size_t i = 0; i < children.size(); ++i) DrawParentLines(r, view, children[i]);
}

void DebugViewRenderer::DrawMarkers(SDL_Renderer* r, const ScreenView& view, Transform* t) {
  GameObject* object = t->gameObject();
  // Walking down from the roots and stopping at an inactive object is "active in hierarchy".
  if (!object->activeSelf()) return;
  const Vec3 scale = t->lossyScale();
  // The larger axis decides the size, and fabs keeps a mirrored object, with its negative scale,
  // from shrinking to the minimum.
  const float worldSize = markerWorldSize * std::max(std::fabs(scale.x), std::fabs(scale.y));
  // At 72 pixels per unit, scale 1 gives 0.35 × 72 = 25.2 pixels, while scale 3 gives 75.6 and is
  // cut to 48. The limits are public fields, and std::clamp requires the minimum not to exceed the
  // maximum.
  const float diameter = std::clamp(worldSize * view.PixelsPerUnit(), minMarkerPixels, maxMarkerPixels);
  const Vec2 centre = view.WorldToCanvas(WorldPoint(t));
  const Rgba8 fill = MarkerColor(object->name);
  FillDisc(r, centre, diameter * 0.5f, Darker(fill));
  // The fill covers all but a 1.5 pixel rim of the darker disc. The floor of 1 takes effect below
  // a diameter of 5, which the default minimum of 6 does not reach.
  FillDisc(r, centre, std::max(1.0f, diameter * 0.5f - 1.5f), fill);

  const auto& children = t->children();
  // Children come after their parent, so where dots overlap the child's is on top.
  for (size_t i = 0; i < children.size(); ++i) DrawMarkers(r, view, children[i]);
}
