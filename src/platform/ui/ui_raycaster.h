#pragma once
// Which UI element is under a screen point: the front-most canvas that has an enabled raycast
// target there (Image, Text) and, within it, the last such target in drawing order (later in the
// hierarchy is in front). Masks hide what lies outside them from the pointer too. Reuses its
// buffers: a query allocates nothing once warm.

#include "platform/math/vec.h"
#include "platform/ui/ui_canvas_list.h"

class Graphic;
class World;

class UiRaycaster {
 public:
  Graphic* Raycast(World& world, Vec2 screenPixels);

 private:
  UiCanvasList m_canvases;
};
