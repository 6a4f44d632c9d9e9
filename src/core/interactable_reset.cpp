#include "core/interactable.h"

#include <string>

#include "core/item_mover.h"
#include "core/placing_object_data.h"
#include "core/tag_names.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"

// Where the object goes depends on where it started:
//  1. top-level: its start position ("Balloon": where the last drag began);
//  2. under an area: back into it;
//  3. in a point of an area: the first free point; all taken: once more through the drop
//     resolution from the last point, and if that comes back here, it stays where it is;
//  4. under a room object that is not an area, nested or top-level: back under it where it
//     started, with its start layer and order. (Not the origin of wherever it is now: after a
//     drag it has no parent, so that would be the world origin, still on the drag layer, and an
//     area that swallowed it would keep it in its point.)
// Always: drag permission as it started, and the depth rule when on ground.
void Interactable::ResetMe() {
  Transform* self = transform();
  Transform* parent0 = initParent.Get();
  auto backUnderStartParent = [&] {
    self->SetParent(parent0);
    self->localScale = originalScale;
    self->localPosition = originalPosition;
    self->SetRotation(originalRotation);
    isOnGround = initIsOnGround;
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, initSortingLayer);
  };

  if (!parent0) {
    if (gameObject()->CompareTag(tags::Balloon)) {
      // Where the finger took it last, a world position. A balloon is top-level after a drag; one
      // that an area took (a swallowing bin) leaves it, or it would keep the area's point taken.
      if (self->parent()) self->SetParent(nullptr);
      self->localScale = originalScale;
      self->SetPosition(ItemMover::previousPosition);
      self->SetRotation(originalRotation);
    } else {
      self->SetParent(nullptr);
      self->localScale = originalScale;
      self->localPosition = originalPosition;
      self->SetRotation(originalRotation);
    }
    isOnGround = initIsOnGround;
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, initSortingLayer);
  } else if (PlacingObjectData* area = parent0->GetComponent<PlacingObjectData>()) {
    self->SetParent(parent0);
    self->localScale = originalScale;
    self->localPosition = originalPosition;
    self->SetRotation(originalRotation);
    Debug::Log("Resetting Item " + parent0->gameObject()->name);
    ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), initSortingLayer);
    if (area->sortObjectAccordingToPlace) area->SortItemsAccordingToPlacingObject();
    SetActiveSpritesLayer(initSortingLayer);
    isOnGround = initIsOnGround;
  } else if (Transform* grandParent = parent0->parent()) {
    if (PlacingObjectData* area = grandParent->GetComponent<PlacingObjectData>()) {
      Transform* freePoint = nullptr;
      for (const Ref<Transform>& ref : area->arrayOfPoints) {
        Transform* point = ref.Get();
        if (point && point->childCount() == 0) {
          freePoint = point;
          break;
        }
      }
      if (freePoint) {
        self->SetParent(freePoint);
        self->localScale = originalScale;
        self->localPosition = Vec3{};
        self->SetRotation(originalRotation);
        const int order = area->getSortingOrderToPlace();
        Debug::Log(std::to_string(order));
        Debug::Log(initSortingLayer);
        ChangeMySortingOrderAccordingToPlace(order, initSortingLayer);
        if (area->sortObjectAccordingToPlace) area->SortItemsAccordingToPlacingObject();
        SetActiveSpritesLayer(initSortingLayer);
        isOnGround = initIsOnGround;
      } else if (!area->arrayOfPoints.empty()) {
        if (m_resolvingFromReset) {
          // The retry came back here (by whatever way): no more rounds.
          StayWhereItIs();
          return;
        }
        Transform* last = area->arrayOfPoints.back().Get();
        if (self->parent()) self->SetParent(nullptr);
        self->localScale = originalScale;
        if (last) self->localPosition = last->position();
        self->SetRotation(originalRotation);
        // Cleared when the drop comes to rest, when the object is picked up again, or by the
        // second ResetMe above; a resolution that ends in a tween keeps it until the tween ends.
        m_resolvingFromReset = true;
        InteractedWith();
        // The common ending, without settling: the retried drop may still be under way.
        isAllowToDrag = initAllowToDrag;
        if (isOnGround) ChangeMySortingOrderAccordingToWorld();
        return;
      }
      // An area without points: nothing happens in this step.
    } else {
      backUnderStartParent();
    }
  } else {
    backUnderStartParent();
  }

  SettleResolution();
  isAllowToDrag = initAllowToDrag;
  if (isOnGround) ChangeMySortingOrderAccordingToWorld();
}

void Interactable::StayWhereItIs() {
  // Neither in an area nor on ground: left in the room where the last resolution put it, at its
  // own size, drawn by its height.
  Transform* self = transform();
  if (self->parent()) self->SetParent(nullptr);
  self->localScale = originalScale;
  self->SetRotation(originalRotation);
  isOnGround = false;
  SettleResolution();
  isAllowToDrag = initAllowToDrag;
  ChangeMySortingOrderAccordingToWorld();
}
