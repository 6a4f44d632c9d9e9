#include "app/debug_overlay.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/input.h"
#include "platform/object/find.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/render_context.h"
#include "platform/render/renderer_2d.h"
#include "platform/render/world_renderer.h"
#include "platform/world/world.h"

namespace {

void Outline(RenderContext& context, const Bounds2D& b) {
  const Vec2 a = context.view.WorldToCanvas(b.min), c = context.view.WorldToCanvas(b.max);
  const SDL_FRect r{std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
  SDL_RenderDrawRectF(context.renderer, &r);
}

}  // namespace

void DebugOverlay::Draw(RenderContext& context, World& world) {
  if (!visible || !context.renderer) return;
  SDL_Renderer* r = context.renderer;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

  m_colliders.clear();
  FindObjectsOfType<Collider2D>(m_colliders);
  SDL_SetRenderDrawColor(r, 40, 170, 90, 220);
  for (Collider2D* c : m_colliders)
    if (c->enabled()) Outline(context, c->bounds());

  // The last drawn (front-most) renderer whose bounds hold the pointer.
  const Vec2 pointer = context.view.ScreenToWorld(world.input().mousePosition());
  const auto& drawn = m_renderer.drawnLastFrame();
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    const Bounds2D b = (*it)->bounds();
    if (pointer.x < b.min.x || pointer.x > b.max.x || pointer.y < b.min.y || pointer.y > b.max.y) continue;
    SDL_SetRenderDrawColor(r, 240, 120, 40, 255);
    Outline(context, b);
    break;
  }

  const float frameShare = std::min(world.time().unscaledDeltaTime * 60.0f, 2.0f);
  const SDL_FRect back{8, 8, 240, 10}, bar{8, 8, 120 * frameShare, 10};
  SDL_SetRenderDrawColor(r, 0, 0, 0, 90);
  SDL_RenderFillRectF(r, &back);
  SDL_SetRenderDrawColor(r, frameShare > 1 ? 230 : 60, frameShare > 1 ? 70 : 160, 60, 230);
  SDL_RenderFillRectF(r, &bar);
}
