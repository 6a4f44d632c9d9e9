/*
 * Computes where UI elements land on the screen by passing a UiSpace down from parent to child. A
 * root canvas starts the chain with CanvasSpace, and ChildSpace derives each further level.
 * SpaceOf climbs the parents to find one element's space on demand, while Commit walks down a
 * whole canvas and writes the results into the transforms. Both use ChildSpace, so they share the
 * same layout rules.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/device/device_services.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/scene/project_settings.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_set.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"

namespace {

constexpr Vec2 kFallbackScreen{1920, 1080};

// A root object outside any canvas is placed against the screen at one pixel per unit.
UiSpace ScreenSpace(Vec2 screen) {
  UiSpace s;
  s.rect = {0, 0, screen.x, screen.y};
  return s;
}

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

void CommitTree(const UiSpace& space, Transform& t) {
  const auto& children = t.children();
  for (size_t i = 0; i < children.size(); ++i) {
    Transform* child = children[i];
    // Skipping an inactive child skips its whole subtree, whose fields keep their last values.
    if (!child->gameObject()->activeSelf()) continue;
    CommitTree(UiLayout::ChildSpace(space, *child, true), *child);
  }
}

}  // namespace

Vec2 UiLayout::ScreenSize(World& world) {
  const DeviceServices& device = world.device();
  const int w = device.ScreenWidth(), h = device.ScreenHeight();
  // A size of zero would give a canvas without area, so the fallback stands in for it.
  if (w <= 0 || h <= 0) return kFallbackScreen;
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 UiLayout::ScreenSize() {
  World* world = World::CurrentOrNull();
  return world ? ScreenSize(*world) : kFallbackScreen;
}

Canvas* UiLayout::RootCanvasOf(const Transform* t) {
  Canvas* root = nullptr;
  // Does not stop at the first canvas: a later find replaces an earlier one, so the top-most wins.
  for (; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

UiSpace UiLayout::CanvasSpace(const Canvas& canvas, Vec2 screen) {
  World* world = World::CurrentOrNull();
  const float s = world ? Canvas::ScaleFactorFor(screen, world->scenes().settings().designResolution(),
                                                 canvas.matchWidthOrHeight)
                        : Canvas::ScaleFactorFor(screen, DesignResolution{}, canvas.matchWidthOrHeight);
  UiSpace space;
  space.origin = screen * 0.5f;
  space.scale = {s, s};
  space.canvasScale = s;
  space.referencePixelsPerUnit = canvas.referencePixelsPerUnit > 0 ? canvas.referencePixelsPerUnit : 100;
  // The rectangle is centred on the origin. On a 1920 × 1080 screen with a scale of 1.5 it is 1280
  // × 720 starting at (-640, -360), and its left edge lands at 960 - 640 * 1.5 = 0.
  const Vec2 size = screen / s;
  space.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  return space;
}

UiSpace UiLayout::ChildSpace(const UiSpace& parent, const Transform& child, bool commit) {
  UiSpace s;
  s.canvasScale = parent.canvasScale;
  s.referencePixelsPerUnit = parent.referencePixelsPerUnit;
  Vec2 local;
  if (RectTransform* rt = child.gameObject()->GetComponent<RectTransform>()) {
    const Vec2 pmin = parent.rect.min(), psize = parent.rect.size();
    const Vec2 amin = pmin + Mul(psize, rt->anchorMin);
    const Vec2 amax = pmin + Mul(psize, rt->anchorMax);
    // sizeDelta is added to the span between the anchors. In a parent 400 wide, anchors at 0.25
    // and 0.75 span 200, and a sizeDelta of -20 leaves 180. A negative result becomes 0.
    const Vec2 size{std::max(0.0f, amax.x - amin.x + rt->sizeDelta.x), std::max(0.0f, amax.y - amin.y + rt->sizeDelta.y)};
    // The point of the anchor span that the pivot picks out; the anchored position is an offset
    // from here.
    const Vec2 reference = amin + Mul(amax - amin, rt->pivot);
    const Vec2 anchored = rt->EffectiveAnchoredPosition(reference);
    if (commit) rt->Commit(reference, anchored);
    local = reference + anchored;
    // Local coordinates start at the pivot, so a width of 180 with pivot 0.5 runs from -90 to 90.
    s.rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
  } else {
    local = child.localPosition.xy();
    s.rect = parent.rect;
  }
  // Placed with the parent's scale alone. The child's own scale enters only below, so scaling an
  // element grows it around its pivot without moving it.
  s.origin = parent.ToScreen(local);
  s.scale = {parent.scale.x * child.localScale.x, parent.scale.y * child.localScale.y};
  return s;
}

UiSpace UiLayout::SpaceOf(const Transform& t) {
  const Canvas* root = RootCanvasOf(&t);
  // Ends the climb at the root canvas, whose space comes from the screen and not from its own
  // transform or parents.
  if (root && root->transform() == &t) return CanvasSpace(*root, ScreenSize());
  return ChildSpace(ParentSpaceOf(t), t);
}

UiSpace UiLayout::ParentSpaceOf(const Transform& t) {
  return t.parent() ? SpaceOf(*t.parent()) : ScreenSpace(ScreenSize());
}

void UiLayout::Commit(Canvas& canvas, Vec2 screen) {
  Transform* t = canvas.transform();
  if (!t) return;
  const UiSpace space = CanvasSpace(canvas, screen);
  t->localPosition.x = space.origin.x;
  t->localPosition.y = space.origin.y;
  t->localScale = {space.canvasScale, space.canvasScale, 1};
  if (RectTransform* rt = canvas.gameObject()->GetComponent<RectTransform>()) {
    // With both anchors in one point the span is zero, so sizeDelta alone is the canvas size.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = space.rect.size();
  }
  // Runs on the computed space, not on the fields just written.
  CommitTree(space, *t);
}

void UiLayout::CommitAll(World& world) {
  const Vec2 screen = ScreenSize(world);
  auto commit = [screen](Canvas& canvas) { Commit(canvas, screen); };
  CanvasSet::ForEachLiveRoot(world, commit);
}
