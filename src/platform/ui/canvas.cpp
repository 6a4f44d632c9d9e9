/*
 * Works out a canvas's scale, size and sorting layer on demand from the current screen and the
 * running world's project settings, so a resized screen needs no refresh here. size() builds on
 * scaleFactor(), which hands the settings to the static ScaleFactorFor(). Awake and OnDestroy keep
 * the canvas listed in CanvasSet.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/scene/project_settings.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_set.h"
#include "platform/ui/ui_layout.h"
#include "platform/world/world.h"

// Also here: a canvas freed without OnDestroy must not stay listed.
Canvas::~Canvas() { CanvasSet::Leave(this); }

void Canvas::Awake() { CanvasSet::Join(this); }

void Canvas::OnDestroy() { CanvasSet::Leave(this); }

void Canvas::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("renderMode", renderMode);
  v("sortingLayerName", sortingLayerName);
  v("sortingOrder", sortingOrder);
  v("matchWidthOrHeight", matchWidthOrHeight);
  v("referencePixelsPerUnit", referencePixelsPerUnit);
}

float Canvas::ScaleFactorFor(Vec2 screen, const DesignResolution& design, float match) {
  // Keeps log2 away from zero and negative ratios, for which it has no finite result.
  if (screen.x <= 0 || screen.y <= 0 || design.width <= 0 || design.height <= 0) return 1;
  const float m = std::clamp(match, 0.0f, 1.0f);
  // In log space, so that halving one side and doubling the other cancel out at 0.5.
  const float logWidth = std::log2(screen.x / static_cast<float>(design.width));
  const float logHeight = std::log2(screen.y / static_cast<float>(design.height));
  // With a width ratio of 4 and a height ratio of 1 the logs are 2 and 0: match 0 gives 4, match
  // 0.5 gives exp2(1) = 2, match 1 gives 1.
  return std::exp2(logWidth + (logHeight - logWidth) * m);
}

float Canvas::scaleFactor() const {
  World* world = World::CurrentOrNull();
  const DesignResolution design = world ? world->scenes().settings().designResolution() : DesignResolution{};
  return ScaleFactorFor(UiLayout::ScreenSize(), design, matchWidthOrHeight);
}

Vec2 Canvas::size() const {
  const Vec2 screen = UiLayout::ScreenSize();
  const float s = scaleFactor();
  return {screen.x / s, screen.y / s};
}

int Canvas::sortingLayerIndex() const {
  World* world = World::CurrentOrNull();
  if (!world) return 0;
  const int index = world->scenes().settings().SortingLayerIndex(sortingLayerName);
  if (index >= 0) return index;
  if (!m_warnedLayer) {
    // Mutable, as this query is const. It is not reset, so a later unknown name on this canvas
    // stays quiet too.
    m_warnedLayer = true;
    const std::string owner = gameObject() ? gameObject()->name : std::string("?");
    Debug::LogWarning("Canvas on \"" + owner + "\": unknown sorting layer \"" + sortingLayerName +
                      "\", drawn in the first layer");
  }
  return 0;
}

bool Canvas::isRootCanvas() const {
  const Transform* t = transform();
  return t && UiLayout::RootCanvasOf(t) == this;
}
