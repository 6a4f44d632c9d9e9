#pragma once
// Every awake Canvas (from its Awake to its OnDestroy, enabled or not), so that the per-frame UI
// work visits canvases instead of walking every object of the loaded scenes. One list for all
// worlds: each query keeps the canvases of the world it is asked about (its loaded scenes), which
// stays right even when a canvas awoke while another world was the running one.

#include <cstddef>
#include <vector>

class Canvas;
class Transform;
class World;

class CanvasSet {
 public:
  // Called by Canvas at Awake and at OnDestroy (and its destructor); joining twice is ignored.
  static void Join(Canvas* canvas);
  static void Leave(Canvas* canvas);
  // In the order they awoke.
  static const std::vector<Canvas*>& All();

  // A canvas of its own in `world`: the first Canvas of an object active in the hierarchy of one of
  // the world's loaded scenes, with no Canvas on any ancestor, enabled or not (a nested canvas is
  // part of its parent's). Costs the canvas's depth, whatever the size of the scene.
  static bool IsLiveRoot(const Canvas& canvas, World& world);

  // f(Canvas&) for each live root canvas of `world`, in the order they awoke. Allocates nothing;
  // f must not awake or destroy canvases.
  template <class F>
  static void ForEachLiveRoot(World& world, F& f) {
    const std::vector<Canvas*>& all = All();
    for (size_t i = 0; i < all.size(); ++i)
      if (IsLiveRoot(*all[i], world)) f(*all[i]);
  }

  // `a` comes before `b` in hierarchy order: the active scene before the persistent one, then
  // depth first, parents before children, siblings in order. Objects outside the world's loaded
  // scenes come last. Costs the depth plus the sibling lists at the level where the paths part.
  static bool HierarchyBefore(const Transform& a, const Transform& b, World& world);
};
