/*
 * Finds the front-most raycast target under a point. Raycast collects the canvases afresh, then
 * walks each with the same layout that places elements, stopping at the first canvas with a hit.
 */
#include "platform/ui/ui_raycaster.h"

#include "platform/ui/graphic.h"
#include "platform/ui/ui_walk.h"

Graphic* UiRaycaster::Raycast(World& world, Vec2 point) {
  m_canvases.Collect(world);
  const Vec2 screen = UiLayout::ScreenSize(world);
  const auto& canvases = m_canvases.canvases();
  // The list is back to front, so it is read from its end.
  for (size_t i = canvases.size(); i-- > 0;) {
    Graphic* hit = nullptr;
    auto visit = [&hit, point](const Transform& t, const UiSpace& space, const Rect* clip) {
      if (clip && !clip->Contains(point)) return;
      for (const auto& c : t.gameObject()->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->raycastTarget || !g->enabled()) continue;
        // Overwrites an earlier hit, so the last match visited wins.
        if (space.ScreenRect().Contains(point)) hit = g;
      }
    };
    WalkCanvas(*canvases[i], screen, visit);
    if (hit) return hit;
  }
  return nullptr;
}
