/*
 * Resolves a renderer's layer name to its index in the current project settings, falling back to
 * 0.
 */
#include "platform/render/renderer_2d.h"

#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

void Renderer2D::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("sortingLayerName", sortingLayerName);
  v("sortingOrder", sortingOrder);
}

int Renderer2D::sortingLayerIndex() const {
  World* world = World::CurrentOrNull();
  // With no current world there are no settings to search, so this gives 0 without a warning.
  return world ? SortingLayerIndexIn(*world) : 0;
}

int Renderer2D::SortingLayerIndexIn(World& world) const {
  const int index = world.scenes().settings().SortingLayerIndex(sortingLayerName);
  if (index >= 0) return index;
  if (!m_warnedLayer) {
    // Never cleared here, so changing to another unknown name logs nothing more.
    m_warnedLayer = true;
    const GameObject* object = gameObject();
    Debug::LogWarning("Renderer2D on " + (object ? object->name : std::string("?")) + ": unknown sorting layer \"" +
                      sortingLayerName + "\"; drawn on \"Default\"");
  }
  return 0;
}
