#pragma once
// UI layout: where each element's local space lands on the screen. Every root canvas covers the
// screen; each element's rectangle follows from its parent's (RectTransform), and an object
// without a RectTransform under a canvas covers its parent's rectangle, moved by its local
// position. Everything is computed from the hierarchy on demand, so a rectangle is never stale;
// CommitAll writes the results back into the fields once a frame (the event system calls it).

#include "platform/math/vec.h"
#include "platform/ui/rect.h"

class Canvas;
class Transform;
class World;

struct UiSpace {
  Vec2 origin;            // screen pixels where the element's local origin (its pivot) lands
  Vec2 scale{1, 1};       // screen pixels per local unit: the canvas scale times every local scale
  Rect rect;              // the element's rectangle in local units, relative to the origin
  float canvasScale = 1;  // screen pixels per canvas unit without local scales: text and art are
                          // rasterised for it, so a punch-scaled button never re-rasterises
  float referencePixelsPerUnit = 100;  // the canvas's: sprite pixels per canvas unit at 100 pixels per unit

  Vec2 ToScreen(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
  // The inverse of ToScreen; an axis with zero scale maps to 0.
  Vec2 ToLocal(Vec2 screen) const {
    return {scale.x != 0 ? (screen.x - origin.x) / scale.x : 0, scale.y != 0 ? (screen.y - origin.y) / scale.y : 0};
  }
  Rect ScreenRect() const { return Rect::MinMax(ToScreen(rect.min()), ToScreen(rect.max())); }
};

class UiLayout {
 public:
  // The screen the UI covers, in pixels: the device's screen size (the space input reports in).
  static Vec2 ScreenSize(World& world);
  // The running world's, or 1920 × 1080 without one.
  static Vec2 ScreenSize();

  // The canvas an element belongs to: the top-most Canvas among the object and its ancestors
  // (nested canvases are part of their parent's), enabled or not. Null outside any canvas.
  static Canvas* RootCanvasOf(const Transform* t);

  static UiSpace CanvasSpace(const Canvas& canvas, Vec2 screenSize);
  // A child's space from its parent's. With `commit`, writes the child's laid-out position back
  // into its RectTransform and Transform.
  static UiSpace ChildSpace(const UiSpace& parent, const Transform& child, bool commit = false);
  // Any object's space, computed up to its root canvas. Outside a canvas, a RectTransform is laid
  // out against the whole screen at one pixel per unit.
  static UiSpace SpaceOf(const Transform& t);
  // The space an object is placed in: its parent's, or the whole screen for a root object.
  static UiSpace ParentSpaceOf(const Transform& t);

  // Writes the layout of every root canvas active in the world's loaded scenes (enabled or not)
  // back into the fields: each RectTransform's anchoredPosition and local position, and the canvas
  // object's own transform (centred on the screen, scaled by the canvas scale, so
  // Transform::position() of a UI object is its pixel position when the canvas is a root object).
  // Goes through the awake canvases (CanvasSet), not the scene's objects. Allocates nothing.
  static void CommitAll(World& world);
  // The same for one canvas.
  static void Commit(Canvas& canvas, Vec2 screenSize);
};
