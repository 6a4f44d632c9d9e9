#pragma once
// A drawing step that runs after the world's renderers (UI canvases, debug overlays). Passes run
// in ascending sortKey; equal keys keep the order they were added in.

struct RenderContext;
class World;

class RenderPass {
 public:
  virtual ~RenderPass() = default;
  virtual void Draw(RenderContext& context, World& world) = 0;
  virtual int sortKey() const { return 0; }
};
