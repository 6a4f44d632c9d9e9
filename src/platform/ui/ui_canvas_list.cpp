#include "platform/ui/ui_canvas_list.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/ui/canvas.h"
#include "platform/world/world.h"

void UiCanvasList::Collect(World& world) {
  m_items.clear();
  m_canvases.clear();
  for (Scene* scene : world.LoadedScenes()) {
    const auto& roots = scene->rootTransforms();
    for (size_t i = 0; i < roots.size(); ++i) Visit(*roots[i]);
  }
  std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  for (const Item& item : m_items) m_canvases.push_back(item.canvas);
}

void UiCanvasList::Visit(Transform& t) {
  GameObject* go = t.gameObject();
  if (!go->activeSelf()) return;
  if (Canvas* canvas = go->GetComponent<Canvas>()) {
    // A disabled canvas hides everything below it, nested canvases included.
    if (canvas->enabled())
      m_items.push_back({canvas, canvas->sortingLayerIndex(), canvas->sortingOrder, static_cast<uint32_t>(m_items.size())});
    return;
  }
  const auto& children = t.children();
  for (size_t i = 0; i < children.size(); ++i) Visit(*children[i]);
}
