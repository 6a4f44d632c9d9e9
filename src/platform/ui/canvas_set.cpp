#include "platform/ui/canvas_set.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/ui/canvas.h"
#include "platform/world/world.h"

namespace {

std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// 0 for the active scene, 1 for the persistent one, 2 for any other.
int SceneRank(const Transform& t, World& world) {
  const Scene* scene = t.gameObject()->scene();
  const auto loaded = world.LoadedScenes();
  for (size_t i = 0; i < loaded.size(); ++i)
    if (loaded[i] == scene) return static_cast<int>(i);
  return static_cast<int>(loaded.size());
}

int Depth(const Transform* t) {
  int depth = 0;
  for (; t->parent(); t = t->parent()) ++depth;
  return depth;
}

}  // namespace

void CanvasSet::Join(Canvas* canvas) {
  auto& all = Canvases();
  if (std::find(all.begin(), all.end(), canvas) == all.end()) all.push_back(canvas);
}

void CanvasSet::Leave(Canvas* canvas) { std::erase(Canvases(), canvas); }

const std::vector<Canvas*>& CanvasSet::All() { return Canvases(); }

bool CanvasSet::IsLiveRoot(const Canvas& canvas, World& world) {
  const Transform* t = canvas.transform();
  if (!t || !t->gameObject()->activeSelf()) return false;
  // A second Canvas on the same object adds nothing: the object's first one is its canvas.
  if (t->gameObject()->GetComponent<Canvas>() != &canvas) return false;
  for (const Transform* up = t->parent(); up; up = up->parent()) {
    const GameObject* go = up->gameObject();
    if (!go->activeSelf() || go->GetComponent<Canvas>()) return false;
  }
  return SceneRank(*t, world) < static_cast<int>(world.LoadedScenes().size());
}

bool CanvasSet::HierarchyBefore(const Transform& a, const Transform& b, World& world) {
  const int rankA = SceneRank(a, world), rankB = SceneRank(b, world);
  if (rankA != rankB) return rankA < rankB;
  const Transform* x = &a;
  const Transform* y = &b;
  int dx = Depth(x), dy = Depth(y);
  // Lift the deeper one to the other's depth: if they meet, one is the other's ancestor (first).
  for (; dx > dy; --dx) x = x->parent();
  for (; dy > dx; --dy) y = y->parent();
  if (x == y) return Depth(&a) < Depth(&b);
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  // Siblings under a common parent, or roots of the same scene.
  const std::vector<Transform*>& siblings =
      x->parent() ? x->parent()->children() : x->gameObject()->scene()->rootTransforms();
  for (const Transform* s : siblings) {
    if (s == x) return true;
    if (s == y) return false;
  }
  return false;
}
