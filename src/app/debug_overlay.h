#pragma once
// The debug overlay (--debug, or F1 in a window): every enabled collider's bounds, the bounds of
// the top-most sprite under the pointer, and a bar for the last frame's time (a full bar is one
// 60 Hz frame). Drawn after the UI. Text (names, layer and order) is not drawn yet.

#include <vector>

#include "platform/render/render_pass.h"

class Collider2D;
class WorldRenderer;

class DebugOverlay : public RenderPass {
 public:
  explicit DebugOverlay(WorldRenderer& renderer) : m_renderer(renderer) {}
  void Draw(RenderContext& context, World& world) override;
  int sortKey() const override { return 1000; }

  bool visible = false;

 private:
  WorldRenderer& m_renderer;
  std::vector<Collider2D*> m_colliders;
};
