#pragma once
// The debug overlay (--debug; in a window F1 then hides and shows it): every enabled collider's
// bounds, the bounds of the top-most sprite under the pointer with its object's name, sorting
// layer and order, and a bar for the last frame's time (a full bar is one 60 Hz frame). Drawn
// after the UI.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_pass.h"

struct Font;
struct SDL_Renderer;
struct SDL_Texture;
class Collider2D;
class Renderer2D;
class WorldRenderer;

class DebugOverlay : public RenderPass {
 public:
  explicit DebugOverlay(WorldRenderer& renderer) : m_renderer(renderer) {}
  ~DebugOverlay() override;
  void Draw(RenderContext& context, World& world) override;
  int sortKey() const override { return 1000; }

  bool visible = false;

 private:
  void DrawLabel(RenderContext& context, World& world, Renderer2D* hovered);

  WorldRenderer& m_renderer;
  std::vector<Collider2D*> m_colliders;
  std::shared_ptr<const Font> m_font;
  // The label's picture, made again only when its text changes.
  std::string m_labelText;
  SDL_Texture* m_label = nullptr;
  SDL_Renderer* m_labelRenderer = nullptr;
  int m_labelWidth = 0, m_labelHeight = 0;
};
