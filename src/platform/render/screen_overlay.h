#pragma once
// A component that draws over the whole finished frame, in front of the world and the UI (a screen
// fader). The world renderer draws every enabled one on an active object right after the frame's
// OnGUI call-outs (FrameRenderer::RenderOverlays), the highest depth first, so the lowest depth
// ends up in front; equal depths keep hierarchy order.

struct RenderContext;

class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;
  virtual void DrawOverlay(RenderContext& context) = 0;
  virtual int overlayDepth() const { return 0; }
};
