#include "core/interactable.h"

#include <cmath>
#include <string>

#include "core/item_mover.h"
#include "core/layer_names.h"
#include "core/placing_object_data.h"
#include "core/sort_order_manager.h"
#include "core/tag_names.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/tween/tween_shortcuts.h"

// Where a dropped object ends up. The contact phase looks at what lies within a quarter of the
// object's width where it was released: an accepting area wins (a point if it has points and one
// is free, else the area itself), else ground seen there keeps it where it is. The fall phase
// looks straight down: an accepting area hit by the ray (a point, or a fall into the area), else
// a fall to the nearest ground, else ResetMe.
//
// Tween completions hold the object, the area and the point by Ref and do nothing for what has
// gone meanwhile. Picking the object up kills its tweens, so their completions never run; the
// item mover then calls AbandonPendingPlacement.

namespace {

constexpr float kPointMoveSeconds = 0.25f;
constexpr float kFallSeconds = 0.5f;
constexpr float kGroundProbeRadius = 0.1f;  // world units: DetectNearestGround(true)
constexpr float kGroundMaxDistance = 100;   // world units: farther ground is never a fall target

// The area on `hit`, if it may take drops at all (its component enabled).
PlacingObjectData* EnabledArea(const Collider2D* hit) {
  PlacingObjectData* area = hit->GetComponent<PlacingObjectData>();
  return area && area->enabled() ? area : nullptr;
}

float Distance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

void PlayState(GameObject* object, const AssetRef<AnimationClip>& clip) {
  if (!object || !clip) return;
  if (auto* animator = object->GetComponent<Animator>()) animator->Play(clip->name);
}

// The layer an object held in a point of `area` is drawn on once it is there: the one the area
// names for what it holds (its reference sprite's, or its manual layer), so a cup in a character's
// hand is drawn with the character and not behind it; "Default" for an area that names none.
std::string PlacedLayer(PlacingObjectData* area) {
  const std::string& named = area ? area->getSortingLayerNameToPlace() : std::string();
  return named.empty() ? std::string(sorting_layers::Default) : named;
}

}  // namespace

void Interactable::InteractedWith() {
  const Vec3 position = transform()->position();

  // Contact phase.
  Physics2D::OverlapCircleAll(Vec2{position.x, position.y}, boundsArea * 0.25f, m_hits);
  if (DetectOnlyGroundWithinSomething) {
    for (Collider2D* hit : m_hits) {
      if (hit->CompareTag(tags::Ground)) {
        // Standing where released, as the ordinary scan below leaves it: marked on ground, so the
        // depth rule renumbers the ground objects with it and later sorts count it.
        isOnGround = true;
        TakeGroundSizeAt(position.y, 0);
        ChangeMySortingOrderAccordingToWorld();
        SettleResolution();
        return;
      }
    }
  } else {
    bool groundSeen = false;
    for (Collider2D* hit : m_hits) {
      PlacingObjectData* area = EnabledArea(hit);
      if (!area) {
        if (hit->CompareTag(tags::Ground)) {
          groundSeen = true;
          isOnGround = true;
        }
        continue;
      }
      if (OfferToArea(*area, *hit, DropPhase::Contact)) return;
    }
    if (groundSeen) {
      // Standing where released. A full area met after the ground cleared the flag; whether it
      // did depended only on the order of the hits, so it is set again here.
      isOnGround = true;
      TakeGroundSizeAt(position.y, 0);
      ChangeMySortingOrderAccordingToWorld();
      SettleResolution();
      return;
    }
  }

  if (!isCheckDownwards) {
    DetectNearestGround(false);
    return;
  }

  // Fall phase.
  Physics2D::RaycastAll(Vec2{position.x, position.y}, Vec2{0, -1}, m_rayHits);
  if (DetectOnlyGroundWithinNothing) {
    for (const RaycastHit2D& hit : m_rayHits) {
      if (hit.collider->CompareTag(tags::Ground)) {
        DetectNearestGround(false);
        return;
      }
    }
    ResetMe();
    return;
  }
  bool groundSeen = false;
  for (const RaycastHit2D& hit : m_rayHits) {
    PlacingObjectData* area = EnabledArea(hit.collider);
    if (!area) {
      if (hit.collider->CompareTag(tags::Ground)) {
        groundSeen = true;
        isOnGround = true;
      }
      continue;
    }
    if (OfferToArea(*area, *hit.collider, DropPhase::Fall)) return;
  }
  if (groundSeen) {
    DetectNearestGround(false);
  } else {
    ResetMe();
  }
}

bool Interactable::OfferToArea(PlacingObjectData& area, const Collider2D& hit, DropPhase phase) {
  const bool fromContact = phase == DropPhase::Contact;
  for (size_t i = 0; i < arrayOfAreasToCollideWith.size(); ++i) {
    if (arrayOfAreasToCollideWith[i].Get() != &hit) continue;
    Debug::Log(fromContact ? "Object is dragged inside an area" : "We raycasted and get an area with points or nor..");
    isOnGround = false;
    if (area.arrayOfPoints.empty()) {
      if (fromContact) {
        PlaceIntoArea(area);
      } else {
        FallIntoArea(area, hit);
      }
      return true;
    }
    const int point = FindNearestAvailableChildPointInArea(static_cast<int>(i));
    if (point >= 0) {
      PlaceAtPoint(area, point, fromContact);
      return true;
    }
    // Full: passed over; later hits may still take the object.
  }
  return false;
}

void Interactable::DetectNearestGround(bool onGround) {
  const Vec3 position = transform()->position();
  if (onGround) {
    Physics2D::OverlapCircleAll(Vec2{position.x, position.y}, kGroundProbeRadius, m_hits);
    for (Collider2D* hit : m_hits) Debug::Log(hit->gameObject()->name);
    for (Collider2D* hit : m_hits) {
      if (hit->CompareTag(tags::Ground)) {
        isOnGround = true;
        TakeGroundSizeAt(position.y, 0);
        ChangeMySortingOrderAccordingToWorld();
        SettleResolution();
        return;
      }
    }
  }

  Physics2D::RaycastAll(Vec2{position.x, position.y}, Vec2{0, -1}, m_rayHits);
  Transform* ground = nullptr;
  float nearest = kGroundMaxDistance;
  for (const RaycastHit2D& hit : m_rayHits) {
    if (!hit.collider->CompareTag(tags::Ground)) continue;
    Transform* candidate = hit.collider->transform();
    const float distance = Distance(candidate->position(), position);
    if (distance < nearest) {  // strictly: ties keep the first
      nearest = distance;
      ground = candidate;
    }
  }
  if (!ground) {
    // Nothing to stand on below: back to the start.
    ResetMe();
    return;
  }
  // It grows (or shrinks) on the way down to the size of the height it lands at. Both tweens run
  // the same time with the same ease, so the size follows the height as a drag's would; a pick-up
  // mid-fall kills both.
  const float groundY = ground->position().y;
  TakeGroundSizeAt(groundY, kFallSeconds);
  Ref<Interactable> self(this);
  DOMoveY(transform(), groundY, kFallSeconds).OnComplete([self, groundY] {
    Interactable* me = self.Get();
    if (!me) return;
    me->TakeGroundSizeAt(groundY, 0);
    me->isOnGround = true;
    me->ChangeMySortingOrderAccordingToWorld();
    me->SettleResolution();
  });
}

void Interactable::PlaceAtPoint(PlacingObjectData& area, int pointIndex, bool fromContact) {
  Transform* point = area.arrayOfPoints[pointIndex].Get();
  Transform* self = transform();

  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.Get());
  self->SetParent(point, true);
  self->localScale = originalScale;
  self->localRotation = originalRotation;
  if (area.isToUseWorldSpace) {
    ChangeMySortingOrderAccordingToWorld();
  } else {
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(),
                                         area.gameObject()->CompareTag(tags::Trash) ? sorting_layers::DefaultLayer : sorting_layers::DragLayer);
  }
  if (area.gameObject()->CompareTag(tags::HandObject)) {
    if (Interactable* character = FindCharacterManager(area.character.Get())) character->isAllowToDrag = false;
  }

  m_pendingArea = &area;
  m_pendingPoint = point;
  Ref<Interactable> selfRef(this);
  Ref<PlacingObjectData> areaRef(&area);
  Ref<Transform> pointRef(point);
  Tween move = DOMove(self, point->position(), kPointMoveSeconds).OnComplete([selfRef, areaRef, pointRef] {
    if (Interactable* me = selfRef.Get()) me->CompletePointPlacement(areaRef.Get(), pointRef.Get());
  });

  auto shrinkThenReset = [&] {
    DOScale(self, 0.0f, kPointMoveSeconds).OnComplete([selfRef] {
      if (Interactable* me = selfRef.Get()) me->ResetMe();
    });
  };

  if (!fromContact) {
    if (area.isTouchedObjectReset) shrinkThenReset();
    PlayState(gameObject(), area.clipToPlay);
    lastInteractedWithObject = area.gameObject();
    return;
  }

  if (area.isTouchedObjectReset) {
    shrinkThenReset();
    return;
  }
  if (area.clipToPlay) {
    PlayState(gameObject(), area.clipToPlay);
  } else if (animationToTrigger && area.enabled()) {
    // The area's animation takes the object from its point: the move stops (killed rather than
    // left paused, so nothing can resume it into a second completion) and the object sits exactly
    // on the point. What the move had held back ends here: a hand's character may be dragged
    // again and the object leaves the drag layer. It was never placed by the move, so no placed
    // event (its listeners, feeding and a jar's lid, would be set off a second time) and no re-sort.
    move.Kill();
    self->localPosition = Vec3{};
    PlayState(area.gameObject(), animationToTrigger);
    if (Interactable* other = area.GetComponent<Interactable>()) other->isAllowToChangeAnimation = false;
    m_pendingArea.Reset();
    m_pendingPoint.Reset();
    if (area.gameObject()->CompareTag(tags::HandObject)) {
      if (Interactable* character = FindCharacterManager(area.character.Get())) character->isAllowToDrag = true;
    }
    SetActiveSpritesLayer(PlacedLayer(&area));
    SettleResolution();
  }
  lastInteractedWithObject = area.gameObject();
}

void Interactable::PlaceIntoArea(PlacingObjectData& area) {
  Transform* self = transform();
  self->SetParent(area.transform(), true);
  self->localScale = originalScale;
  if (area.isToUseWorldSpace) {
    ChangeMySortingOrderAccordingToWorld();
  } else {
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sorting_layers::DefaultLayer);
  }
  if (area.sortObjectAccordingToPlace) area.SortItemsAccordingToPlacingObject();
  PlayState(gameObject(), animationToTrigger);
  lastInteractedWithObject = area.gameObject();
  SettleResolution();
}

void Interactable::FallIntoArea(PlacingObjectData& area, const Collider2D& hit) {
  Transform* self = transform();
  self->SetParent(area.transform(), true);
  self->localScale = originalScale;
  if (area.isToUseWorldSpace) {
    ChangeMySortingOrderAccordingToWorld();
  } else {
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sorting_layers::DragLayer);
  }
  const Vec3 target{self->position().x, hit.transform()->position().y, 0};
  Ref<Interactable> selfRef(this);
  Ref<PlacingObjectData> areaRef(&area);
  DOMove(self, target, kFallSeconds).OnComplete([selfRef, areaRef] {
    Interactable* me = selfRef.Get();
    if (!me) return;
    PlacingObjectData* a = areaRef.Get();
    if (a && a->sortObjectAccordingToPlace) a->SortItemsAccordingToPlacingObject();
    me->SetActiveSpritesLayer(sorting_layers::Default);
    me->SettleResolution();
  });
  PlayState(gameObject(), animationToTrigger);
  lastInteractedWithObject = area.gameObject();
}

void Interactable::CompletePointPlacement(PlacingObjectData* area, Transform* point) {
  if (m_pendingArea.Get() == area && m_pendingPoint.Get() == point) {
    m_pendingArea.Reset();
    m_pendingPoint.Reset();
  }
  if (area) {
    area->PlayObjectPlacedEvent(point);
    if (area->gameObject()->CompareTag(tags::HandObject)) {
      if (Interactable* character = FindCharacterManager(area->character.Get())) character->isAllowToDrag = true;
      if (SortOrderManager::instance) SortOrderManager::instance->SortItems();
    } else if (area->sortObjectAccordingToPlace) {
      area->SortItemsAccordingToPlacingObject();
    }
    // An area that swallows and gives back is not a rest: its ResetMe follows.
    if (!area->isTouchedObjectReset) SettleResolution();
  }
  SetActiveSpritesLayer(PlacedLayer(area));
}

void Interactable::TakeGroundSizeAt(float worldY, float seconds) {
  const ItemMover* mover = ItemMover::instance.get();
  if (!mover) return;
  const float s = mover->DragScaleAt(worldY);
  Vec3 scale{s, s, s};
  // The drag's size is a world size (a dragged object is top-level); under a parent it is kept so.
  if (const Transform* parent = transform()->parent()) {
    const Vec3 p = parent->lossyScale();
    if (p.x != 0 && p.y != 0 && p.z != 0) scale = Vec3{s / p.x, s / p.y, s / p.z};
  }
  if (seconds > 0) {
    DOScale(transform(), scale, seconds);
  } else {
    transform()->localScale = scale;
  }
}
