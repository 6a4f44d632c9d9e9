/*
 * Draws debugging aids into the render context: outlines of enabled colliders, an outline and a
 * text label for the renderer under the pointer, and a frame-time bar. The label is kept as a
 * texture between calls and rebuilt only when its text or the SDL renderer changes, or when there
 * is none yet.
 */
#include "app/debug_overlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/assets/asset_store.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/object/find.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/render_context.h"
#include "platform/render/renderer_2d.h"
#include "platform/render/world_renderer.h"
#include "platform/ui/font.h"
#include "platform/ui/font_loader.h"
#include "platform/world/world.h"

namespace {

// The mapped corners may come out in either order on an axis, so the smaller coordinate becomes
// the origin and the absolute difference the size. Corners at y 500 and 420 give y 420 and height
// 80.
void Outline(RenderContext& context, const Bounds2D& b, SDL_Color colour) {
  const Vec2 a = context.view.WorldToCanvas(b.min), c = context.view.WorldToCanvas(b.max);
  const SDL_FRect r{std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
  context.out().Outline(r, colour);
}

}  // namespace

DebugOverlay::~DebugOverlay() {
  // Called before the destroy, while the pointer still names a live texture; DrawLabel keeps the
  // same order.
  NoteTextureRetired(m_label);
  if (m_label) SDL_DestroyTexture(m_label);
}

void DebugOverlay::DrawLabel(RenderContext& context, World& world, Renderer2D* hovered) {
  if (!hovered) return;
  const std::string text = hovered->gameObject()->name + "  " + hovered->sortingLayerName + " " +
                           std::to_string(hovered->sortingOrder);
  // An SDL texture belongs to the renderer that created it, so another renderer forces a rebuild
  // even for the same text. While there is no texture, the build is tried again on each call with
  // something hovered.
  if (text != m_labelText || context.renderer != m_labelRenderer || !m_label) {
    NoteTextureRetired(m_label);
    if (m_label) SDL_DestroyTexture(m_label);
    // Cleared at once, because the early return on a missing surface would otherwise leave a
    // destroyed texture for the next call or the destructor.
    m_label = nullptr;
    m_labelText = text;
    m_labelRenderer = context.renderer;
    if (!m_font && EnsureTtfStarted()) {
      std::string error;
      m_font = world.assets().Load<Font>(kDefaultFontPath, &error);
    }
    TTF_Font* face = m_font ? m_font->AtSize(18) : nullptr;
    SDL_Surface* surface = face ? TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{40, 40, 40, 255}) : nullptr;
    if (!surface) return;
    m_labelWidth = surface->w;
    m_labelHeight = surface->h;
    m_label = SDL_CreateTextureFromSurface(context.renderer, surface);
    SDL_FreeSurface(surface);
  }
  if (!m_label) return;
  // Leaves 6 pixels beside the text and 2 above and below: a 100x20 text gets a 112x24 box. Its
  // top at 24 clears the frame-time bar, which ends at 18.
  const SDL_FRect back{8, 24, static_cast<float>(m_labelWidth + 12), static_cast<float>(m_labelHeight + 4)};
  context.out().FillRect(back, {255, 255, 255, 200});
  const SDL_FRect where{14, 26, static_cast<float>(m_labelWidth), static_cast<float>(m_labelHeight)};
  context.out().Copy(m_label, nullptr, where);
}

void DebugOverlay::Draw(RenderContext& context, World& world) {
  if (!visible || !context.renderer) return;
  const DrawOut out = context.out();

  m_colliders.clear();
  FindObjectsOfType<Collider2D>(m_colliders);
  for (Collider2D* c : m_colliders)
    if (c->enabled()) Outline(context, c->bounds(), {40, 170, 90, 220});

  // The last drawn (front-most) renderer whose bounds hold the pointer.
  const Vec2 pointer = context.view.ScreenToWorld(world.input().mousePosition());
  const auto& drawn = m_renderer.drawnLastFrame();
  Renderer2D* hovered = nullptr;
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    const Bounds2D b = (*it)->bounds();
    // Only bounds are tested, edges included, so a transparent corner of a sprite counts as a hit.
    if (pointer.x < b.min.x || pointer.x > b.max.x || pointer.y < b.min.y || pointer.y > b.max.y) continue;
    hovered = *it;
    Outline(context, b, {240, 120, 40, 255});
    break;
  }
  DrawLabel(context, world, hovered);

  // Frame time as a share of 1/60 s, capped at 2 so the bar never outgrows its 240-pixel
  // background. A 1/120 s frame gives 0.5 and 60 pixels; 1/30 s or longer fills it. Above 1 the
  // bar turns from green to red.
  const float frameShare = std::min(world.time().unscaledDeltaTime * 60.0f, 2.0f);
  const SDL_FRect back{8, 8, 240, 10}, bar{8, 8, 120 * frameShare, 10};
  out.FillRect(back, {0, 0, 0, 90});
  out.FillRect(bar, {static_cast<Uint8>(frameShare > 1 ? 230 : 60), static_cast<Uint8>(frameShare > 1 ? 70 : 160), 60, 230});
}
