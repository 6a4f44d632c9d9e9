#pragma once
// The canvases that are drawn and hit this frame: every enabled root canvas on an active object of
// the loaded scenes, back to front by (sorting layer, sortingOrder, hierarchy order). Taken from
// the awake canvases (CanvasSet), so its cost follows the canvases, not the scene's objects. Kept
// in a reused buffer: collecting allocates nothing once it has seen the most canvases.

#include <vector>

class Canvas;
class World;

class UiCanvasList {
 public:
  void Collect(World& world);
  // Back to front.
  const std::vector<Canvas*>& canvases() const { return m_canvases; }

 private:
  struct Item {
    Canvas* canvas;
    int layer;
    int order;
  };

  std::vector<Item> m_items;
  std::vector<Canvas*> m_canvases;
};
