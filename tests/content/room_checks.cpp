#include "room_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "activities/locker_object.h"
#include "core/activity.h"
#include "core/enable_disable_items.h"
#include "core/interactable.h"
#include "core/main_script.h"
#include "core/placing_object_data.h"
#include "core/sort_order_script.h"
#include "core/tag_names.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/bounds_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"

namespace room_checks {
namespace {

bool OfACharacter(const GameObject& object) {
  for (const Transform* t = object.transform()->parent(); t; t = t->parent())
    if (t->gameObject()->CompareTag(tags::Character)) return true;
  return false;
}

bool Near(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

}  // namespace

void ExpectTheBlockerListsEveryThingTheFingerCanReach(TestWorld& tw, int minimumTouchables) {
  std::vector<EnableDisableItems*> blockers;
  FindObjectsOfType(blockers, true);
  ASSERT_EQ(blockers.size(), 1u);
  const EnableDisableItems& blocker = *blockers.front();
  const auto listed = [](const std::vector<Ref<GameObject>>& list, const GameObject& object) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& ref) { return ref.Get() == &object; });
  };
  std::vector<SortOrderScript*> pickable;
  FindObjectsOfType(pickable, true);
  int touchables = 0;
  for (const SortOrderScript* order : pickable) {
    const GameObject& object = *order->gameObject();
    if (!object.GetComponent<Collider2D>() || OfACharacter(object)) continue;
    ++touchables;
    if (object.CompareTag(tags::Character)) {
      EXPECT_TRUE(listed(blocker.characterObject, object)) << object.name << " is not among the characters";
    } else if (object.GetComponent<LockerObject>()) {
      EXPECT_TRUE(listed(blocker.lockers, object)) << object.name << " is not among the lockers";
    } else if (FindActivityToStart(object).activity) {
      EXPECT_TRUE(listed(blocker.tapObject, object)) << object.name << " is not among the tap props";
    } else if (object.GetComponent<Interactable>()) {
      EXPECT_TRUE(listed(blocker.dragObject, object)) << object.name << " is not among the draggable things";
    }
  }
  EXPECT_GE(touchables, minimumTouchables) << "things to drag or tap, the characters among them";
}

void ExpectEveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture(TestWorld& tw) {
  constexpr float kSmallestTouch = 1.2f;  // world units across, the larger side of a touch target
  constexpr float kThinnestTouch = 0.8f;  // and the smaller one
  constexpr float kOutline = 0.06f;       // a drawn outline may stick out of the collider this much
  const GameObject* background = tw.Find("Background");
  ASSERT_NE(background, nullptr);
  const Bounds2D picture = background->GetComponent<SpriteRenderer>()->bounds();
  std::vector<SortOrderScript*> pickable;
  FindObjectsOfType(pickable, true);
  for (const SortOrderScript* order : pickable) {
    const GameObject& object = *order->gameObject();
    const Collider2D* collider = object.GetComponent<Collider2D>();
    if (!collider || object.CompareTag(tags::Character) || OfACharacter(object)) continue;
    SCOPED_TRACE(object.name);
    const Bounds2D touch = collider->bounds();
    const Vec2 size = touch.size();
    EXPECT_GE(std::max(size.x, size.y), kSmallestTouch - 0.01f);
    EXPECT_GE(std::min(size.x, size.y), kThinnestTouch - 0.01f);
    if (const SpriteRenderer* drawn = object.GetComponent<SpriteRenderer>()) {
      const Bounds2D art = drawn->bounds();
      EXPECT_LE(touch.min.x, art.min.x + kOutline);
      EXPECT_LE(touch.min.y, art.min.y + kOutline);
      EXPECT_GE(touch.max.x, art.max.x - kOutline);
      EXPECT_GE(touch.max.y, art.max.y - kOutline);
    }
    EXPECT_TRUE(picture.Contains(touch.center())) << "outside the picture";
  }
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
  // A hand or a head holds a thing at the character's own scale, the bar's smaller; anything else
  // keeps at least the size it started at.
  if (!OfACharacter(*item.gameObject()) && t->lossyScale().x < item.originalScale.x - 0.01f)
    return "smaller than it started";
  std::vector<SpriteRenderer*> sprites;
  item.gameObject()->GetComponentsInChildren(sprites, false);
  for (const SpriteRenderer* s : sprites)
    if (s->sortingLayerName == "Drag_Layer") return "still on the drag layer";

  const Transform* parent = t->parent();
  if (parent && parent->gameObject()->GetComponent<PlacingObjectData>()) return "";  // in an area
  if (parent && parent->parent()) {
    if (const auto* area = parent->parent()->gameObject()->GetComponent<PlacingObjectData>()) {
      for (const Ref<Transform>& point : area->arrayOfPoints)
        if (point.Get() == parent) return "";  // in a point
    }
  }
  if (item.isOnGround) return "";
  if (parent == item.initParent.Get() && Near(t->localPosition, item.originalPosition)) return "";  // home
  return "neither in an area nor on ground nor home";
}

}  // namespace room_checks
