#pragma once
// Draws the UI over the world: every drawn canvas back to front (see Canvas), and in each its
// enabled graphics in hierarchy order, clipped by their masks. One pass per world renderer; it owns
// the pictures of texts drawn with that renderer. When a scene opens (or the screen or renderer
// changes) it makes the pictures of every image and text, inactive ones included, so that pop-ups
// shown later rasterise nothing. Reads the scene only.

#include "platform/math/vec.h"
#include "platform/object/handle.h"
#include "platform/render/render_pass.h"
#include "platform/ui/text_raster_cache.h"
#include "platform/ui/ui_canvas_list.h"

class Scene;
class SpriteTextureCache;
class Transform;
class WorldRenderer;

class UiRenderPass : public RenderPass {
 public:
  void Draw(RenderContext& context, World& world) override;
  // After the world's sprites and before debug overlays with a larger key.
  int sortKey() const override { return 100; }
  // The images' pictures only: a text's picture belongs to its component, which this scene's is not.
  void PreparePictures(const Scene& scene, RenderContext& context, World& world) override;

  TextRasterCache& texts() { return m_texts; }

 private:
  void PreloadIfNeeded(RenderContext& context, World& world);
  void PreloadTree(Transform& t, SpriteTextureCache& textures, Vec2 toTarget, bool texts = true);

  UiCanvasList m_canvases;
  TextRasterCache m_texts;
  // What the last preload was for.
  const Scene* m_preloadedScene = nullptr;
  HandleId m_preloadedRoot;
  int m_preloadedGeneration = -1;
  Vec2 m_preloadedScreen;
};

// Adds a UI pass to `renderer`, owned here until UninstallUi; installing again replaces it with a
// fresh one. Whoever creates the world renderer calls it (or owns a UiRenderPass beside the
// renderer and adds it, which ties their lifetimes together).
void InstallUi(WorldRenderer& renderer);
void UninstallUi(WorldRenderer& renderer);
