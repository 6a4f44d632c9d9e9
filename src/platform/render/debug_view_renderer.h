#pragma once
// A stand-in world view until sprites are drawn: a calm background, a faint grid of world units
// with the axes, every active object as a soft dot sized by its scale, and a thin line to its
// parent. Attach it with `World::SetRenderer`; it only reads the scene.

#include <memory>
#include <string_view>

#include "platform/math/vec.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/screen_view.h"
#include "platform/world/frame_hooks.h"

struct SDL_Renderer;
class Transform;

class DebugViewRenderer : public FrameRenderer {
 public:
  // Draws into a canvas of its own.
  DebugViewRenderer(int widthPixels, int heightPixels);
  // Draws into `canvas`, which must outlive the renderer.
  explicit DebugViewRenderer(OffscreenCanvas& canvas);
  ~DebugViewRenderer() override;

  void Render(World& world) override;

  OffscreenCanvas& canvas() { return *m_canvas; }
  // The view of the next frame: the canvas size with `viewCenter` and `orthographicSize`.
  ScreenView view() const;

  // The fill of an object's dot: one of a fixed palette, chosen by a hash of the name that does
  // not change between runs or machines.
  static Rgba8 MarkerColor(std::string_view objectName);

  static constexpr Rgba8 kBackground{246, 242, 232, 255};

  Vec2 viewCenter;             // world units
  float orthographicSize = 5;  // world units from the centre to the top edge
  float markerWorldSize = 0.35f;  // dot diameter in world units at scale 1
  float minMarkerPixels = 6;      // dot diameter limits, so a tiny object stays visible and a
  float maxMarkerPixels = 48;     // huge one does not cover the room

 private:
  void DrawGrid(SDL_Renderer* r, const ScreenView& view);
  void DrawParentLines(SDL_Renderer* r, const ScreenView& view, Transform* t);
  void DrawMarkers(SDL_Renderer* r, const ScreenView& view, Transform* t);

  std::unique_ptr<OffscreenCanvas> m_ownedCanvas;
  OffscreenCanvas* m_canvas;
};
