#pragma once
// A drawing step that runs after the world's renderers (UI canvases, debug overlays). Passes run
// in ascending sortKey; equal keys keep the order they were added in.

struct RenderContext;
class Scene;
class World;

class RenderPass {
 public:
  virtual ~RenderPass() = default;
  virtual void Draw(RenderContext& context, World& world) = 0;
  // Asks context.textures for the pictures this pass will draw of `scene`, a scene built but not
  // open yet (the cache is collecting them, to be made before it opens). Nothing else of the
  // pass may change: the scene is thrown away afterwards.
  virtual void PreparePictures(const Scene& scene, RenderContext& context, World& world) {}
  virtual int sortKey() const { return 0; }
};
