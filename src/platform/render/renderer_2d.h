#pragma once
// The base of everything the world renderer draws (sprites, lines, particles): its place in the
// drawing order and its world bounds. The world renderer draws enabled renderers on active objects
// back to front by (sorting layer, order in layer, hierarchy order).

#include <string>

#include "platform/object/component.h"
#include "platform/render/bounds_2d.h"

struct RenderContext;
class World;

class Renderer2D : public Component {
 public:
  static constexpr const char* kTypeName = "Renderer2D";

  void Fields(FieldVisitor& v) override;

  // Draws this frame's picture; called only while enabled on an object active in the hierarchy.
  virtual void Draw(RenderContext& context) = 0;
  // The world-space box the drawing covers; an empty box at the position when nothing is drawn.
  virtual Bounds2D bounds() const = 0;
  // Makes the textures Draw will use (context.textures), active or not: the world renderer calls it
  // for every renderer of a scene when the scene opens and after a density change, so showing an
  // object later rasterises nothing mid-game.
  virtual void Preload(RenderContext& context) {}

  // The index of sortingLayerName in the project settings' sorting layers (back to front). An
  // unknown name counts as "Default" (index 0) and logs one warning per renderer.
  int sortingLayerIndex() const;
  int SortingLayerIndexIn(World& world) const;

  // Configured.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;  // order in layer: higher is drawn in front

 private:
  mutable bool m_warnedLayer = false;
};
