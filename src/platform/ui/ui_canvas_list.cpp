/*
 * Rebuilds the back-to-front canvas list from the live root canvases. Collect gathers the enabled
 * ones with their sort keys, sorts them, then copies out the bare pointers, which it does not own.
 */
#include "platform/ui/ui_canvas_list.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_set.h"
#include "platform/world/world.h"

void UiCanvasList::Collect(World& world) {
  m_items.clear();
  m_canvases.clear();
  auto add = [this](Canvas& canvas) {
    // A disabled canvas hides everything below it, nested canvases included.
    if (canvas.enabled()) m_items.push_back({&canvas, canvas.sortingLayerIndex(), canvas.sortingOrder});
  };
  CanvasSet::ForEachLiveRoot(world, add);
  // Layer outranks order: (0, 5) comes before (1, 0). Hierarchy settles ties, which std::sort
  // would otherwise leave in no fixed order.
  std::sort(m_items.begin(), m_items.end(), [&world](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return CanvasSet::HierarchyBefore(*a.canvas->transform(), *b.canvas->transform(), world);
  });
  for (const Item& item : m_items) m_canvases.push_back(item.canvas);
}
