#include "stress/play_invariants.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "activities/lid_handler.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "core/main_script.h"
#include "core/placing_object_data.h"
#include "core/tag_names.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/bounds_2d.h"
#include "platform/render/sprite_renderer.h"
#include "props/jar_handler.h"

namespace play_invariants {
namespace {

bool Near(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

}  // namespace

bool OfACharacter(const GameObject& object) {
  for (const Transform* t = object.transform()->parent(); t; t = t->parent())
    if (t->gameObject()->CompareTag(tags::Character)) return true;
  return false;
}

std::string Lost(const Interactable& item) {
  const Transform* t = item.transform();
  // The bar (open below the room, or hidden under it) keeps its characters and what they hold.
  for (const Transform* p = t->parent(); p; p = p->parent())
    if (p->gameObject()->name == "Character Bar") return "";
  const Vec3 at = t->position();
  const Bounds2D room = MainScript::bgBounds;
  // A finger at the very edge of the view is at the background's edge, and a thing is held by its
  // middle: up to half of it may hang over.
  if (at.x < room.min.x - 0.5f || at.x > room.max.x + 0.5f || at.y < room.min.y - 0.5f || at.y > room.max.y + 0.5f)
    return "outside the room";
  // A coin let into a money box lies in one of the box's slots, at the box's size.
  if (const JarHandler* coin = item.GetComponent<JarHandler>()) {
    const GameObject* slots = coin->coinObject.Get();
    const Transform* slot = t->parent();
    if (slot && slots && slot->parent() == slots->transform()) return "";
  }
  // A hand or a head holds a thing at the character's own scale, the bar's smaller; a thing
  // standing on ground takes the size of its height there (further up the floor is further away);
  // anything else keeps at least the size it started at.
  float smallest = item.originalScale.x;
  if (item.isOnGround && ItemMover::instance.get()) smallest = std::min(smallest, ItemMover::instance->DragScaleAt(at.y));
  if (!OfACharacter(*item.gameObject()) && t->lossyScale().x < smallest - 0.01f) return "smaller than it started";
  std::vector<SpriteRenderer*> sprites;
  item.gameObject()->GetComponentsInChildren(sprites, false);
  for (const SpriteRenderer* s : sprites)
    if (s->sortingLayerName == "Drag_Layer") return "still on the drag layer";

  const Transform* parent = t->parent();
  if (parent && parent->gameObject()->GetComponent<PlacingObjectData>()) return "";  // in an area
  // A point may sit deeper in its area than a child (a swing's seat hangs from its ropes).
  for (const Transform* above = parent ? parent->parent() : nullptr; above; above = above->parent()) {
    if (const auto* area = above->gameObject()->GetComponent<PlacingObjectData>()) {
      for (const Ref<Transform>& point : area->arrayOfPoints)
        if (point.Get() == parent) return "";  // in a point
    }
  }
  if (item.isOnGround) return "";
  // A lid tapped off its jar slides aside and lies loose where the slide ends, until a child
  // takes it.
  if (!parent && item.GetComponent<LidHandler>()) return "";
  // A balloon let go goes back to where its last drag began, wherever that was.
  if (item.gameObject()->CompareTag(tags::Balloon)) return "";
  if (parent == item.initParent.Get() && Near(t->localPosition, item.originalPosition)) return "";  // home
  return "neither in an area nor on ground nor home";
}

}  // namespace play_invariants
