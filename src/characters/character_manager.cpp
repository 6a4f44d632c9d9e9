#include "characters/character_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "characters/character_bar_controller.h"
#include "characters/held_objects.h"
#include "core/item_mover.h"
#include "core/layer_names.h"
#include "core/placing_object_data.h"
#include "core/pref_keys.h"
#include "core/sort_order_manager.h"
#include "core/tag_names.h"
#include "core/thread_attachment.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device_services.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/world/world.h"
#include "shell/game_manager.h"

// A character's drop, like any object's, looks first where it was let go (within 0.15: a seat's
// free point, an area without points, else the ground there keeps it) and then straight down (a
// seat or an area met by the ray, else a fall to the ground below); failing both it goes back.
// A seated character keeps the drag layer while it moves onto its point, then takes the seat's
// order on "Default_Layer".

namespace {

constexpr float kContactRadius = 0.15f;
constexpr float kSeatSeconds = 0.25f;
constexpr float kFallSeconds = 0.5f;
constexpr float kEmojiShowSeconds = 0.2f;
constexpr float kEmojiHideSeconds = 0.2f;
constexpr float kEmojiHideFromResetSeconds = 1.0f;
constexpr float kNeighbourRadius = 2.0f;    // world units: the depth rule looks this far for characters
constexpr float kSameSpot = 0.1f;           // world units: a character this close stands on the same spot
constexpr float kGroundProbeRadius = 0.1f;  // as the base's DetectNearestGround(true)
constexpr float kGroundMaxDistance = 100;   // as the base's fall: farther ground is never a target
constexpr float kBarPickUpBelowY = -5;      // a drag that began lower began in the bar
constexpr int kEmojiButton = 2;             // children of the character's root
constexpr int kEmojiCloseButton = 3;
constexpr const char* kLeftArm = "LeftArm_3";
constexpr const char* kRightArm = "RightArm_3";

int PhysicsLayerIndex(const char* name) {
  World* world = World::CurrentOrNull();
  return world ? world->scenes().settings().PhysicsLayerIndex(name) : -1;
}

float Distance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The area on `hit`, if it takes drops at all (its component enabled), as the base resolution asks.
PlacingObjectData* EnabledArea(const Collider2D* hit) {
  PlacingObjectData* area = hit->GetComponent<PlacingObjectData>();
  return area && area->enabled() ? area : nullptr;
}

SortOrderManager* RoomSorter() {
  if (Camera* camera = Camera::main())
    if (auto* sorter = camera->GetComponent<SortOrderManager>()) return sorter;
  return SortOrderManager::instance.get();
}

}  // namespace

CharacterManager::CharacterManager() { arrayOfHands.resize(2); }

void CharacterManager::Fields(FieldVisitor& v) {
  Interactable::Fields(v);
  v("defaultDress", defaultDress);
  v("arrayOfDress", arrayOfDress);
  v("arrayOfPants", arrayOfPants);
  v("is_check", is_check);
  v("currentDressNumber", currentDressNumber);
  v("currentPantNumber", currentPantNumber);
  v("AutoGetParts", AutoGetParts);
  v("arrayOfHands", arrayOfHands);
  v("eye", eye);
  v("head", head);
  v("arrayOfBodyParts", arrayOfBodyParts);
  v("stopRecursion", stopRecursion);
  v("stopAnimationEvent", stopAnimationEvent);
  v("isInCharacterBar", isInCharacterBar);
  v("isMale", isMale);
  v("isFemale", isFemale);
  v("screenHeightFromCenter", screenHeightFromCenter);
}

void CharacterManager::Methods(MethodVisitor& v) {
  Interactable::Methods(v);
  v("ResetMyCharacter", this, &CharacterManager::ResetMyCharacter);
  v("ResetToCharacterBar", this, &CharacterManager::ResetToCharacterBar);
  v("GotoCharacterBar", this, &CharacterManager::GotoCharacterBar);
  v("ResetMyAnimatorEventValues", this, &CharacterManager::ResetMyAnimatorEventValues);
  v("GetActiveDressNumber", this, &CharacterManager::GetActiveDressNumber);
  v("GetActivePantNumber", this, &CharacterManager::GetActivePantNumber);
  v("ChangeMyDressTo", this, &CharacterManager::ChangeMyDressTo);
  v("ChangeMyPantTo", this, &CharacterManager::ChangeMyPantTo);
}

void CharacterManager::Start() {
  if (World* world = World::CurrentOrNull()) screenHeightFromCenter = world->device().ScreenHeight() * 0.5f;
  Interactable::Start();

  if (AutoGetParts) {
    std::vector<Transform*> parts;
    gameObject()->GetComponentsInChildren<Transform>(parts, false);
    if (arrayOfHands.size() < 2) arrayOfHands.resize(2);
    for (Transform* part : parts) {
      if (part->childCount() == 0) continue;
      if (part->gameObject()->name == kLeftArm) arrayOfHands[0] = part->GetChild(0)->gameObject();
      if (part->gameObject()->name == kRightArm) arrayOfHands[1] = part->GetChild(0)->gameObject();
    }
  }

  std::vector<PlacingObjectData*> areas;
  gameObject()->GetComponentsInChildren<PlacingObjectData>(areas, false);
  arrayOfBodyParts.assign(areas.begin(), areas.end());

  GetActiveDressNumber();
  GetActivePantNumber();
}

void CharacterManager::InteractedWith() {
  const int layer = PhysicsLayerIndex(physics_layers::InteractableObject);
  if (layer >= 0) gameObject()->layer = layer;
  isInCharacterBar = false;
  ShowRoomLook();

  const Vec3 position = transform()->position();
  if (!isAllowToChangeAnimation) {
    // The base's ground search sends an object with no ground at all below it home by its start
    // place, which for a character taken from the bar is no place; it goes back its own way.
    bool groundBelow = false;
    Physics2D::OverlapCircleAll(Vec2{position.x, position.y}, kGroundProbeRadius, m_contacts);
    for (Collider2D* hit : m_contacts) groundBelow = groundBelow || hit->CompareTag(tags::Ground);
    Physics2D::RaycastAll(Vec2{position.x, position.y}, Vec2{0, -1}, m_downHits);
    for (const RaycastHit2D& hit : m_downHits) {
      if (hit.collider->CompareTag(tags::Ground) &&
          Distance(hit.collider->transform()->position(), position) < kGroundMaxDistance)
        groundBelow = true;
    }
    if (groundBelow) {
      DetectNearestGround(true);
    } else {
      ResetMyCharacter();
    }
    return;
  }

  // Contact phase.
  Physics2D::OverlapCircleAll(Vec2{position.x, position.y}, kContactRadius, m_contacts);
  bool groundSeen = false;
  for (Collider2D* hit : m_contacts) {
    if (PlacingObjectData* area = EnabledArea(hit)) {
      if (OfferToArea(*area, *hit, DropPhase::Contact)) return;
    } else if (hit->CompareTag(tags::Ground)) {
      isOnGround = true;
      groundSeen = true;
    }
  }
  if (groundSeen) {
    // Standing where let go, at the size the drag gave it. A full seat met after the ground has
    // cleared isOnGround, but the character stands on that ground all the same and the room's
    // ground sort must count it.
    isOnGround = true;
    ChangeMySortingOrderAccordingToWorld();
    return;
  }

  // Fall phase.
  Physics2D::RaycastAll(Vec2{position.x, position.y}, Vec2{0, -1}, m_downHits);
  if (m_downHits.empty()) {
    ResetMyCharacter();
    return;
  }
  for (const RaycastHit2D& hit : m_downHits) {
    if (PlacingObjectData* area = EnabledArea(hit.collider)) {
      if (OfferToArea(*area, *hit.collider, DropPhase::Fall)) return;
      isOnGround = false;
    } else if (hit.collider->CompareTag(tags::Ground)) {
      isOnGround = true;
      groundSeen = true;
    }
  }
  if (groundSeen) {
    DetectNearestGround(false);
  } else {
    ResetMyCharacter();
  }
}

bool CharacterManager::OfferToArea(PlacingObjectData& area, const Collider2D& hit, DropPhase phase) {
  const bool fromContact = phase == DropPhase::Contact;
  for (size_t k = 0; k < arrayOfAreasToCollideWith.size(); ++k) {
    if (arrayOfAreasToCollideWith[k].Get() != &hit) continue;
    Debug::Log(fromContact ? "Object is dragged inside an area" : "We raycasted and get an area with points or nor..");
    isOnGround = false;
    if (area.arrayOfPoints.empty()) {
      LieInArea(area, fromContact ? nullptr : &hit);
      return true;
    }
    const int point = FindNearestAvailableChildPointInArea(static_cast<int>(k));
    if (point < 0) continue;
    SeatAt(area, point);
    return true;
  }
  return false;
}

void CharacterManager::SeatAt(PlacingObjectData& area, int pointIndex) {
  Transform* point = area.arrayOfPoints[pointIndex].Get();
  if (!point) return;
  Transform* self = transform();
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.Get());
  self->SetParent(point, true);
  self->localScale = originalScale;

  Ref<CharacterManager> me(this);
  Ref<PlacingObjectData> areaRef(&area);
  Ref<Transform> pointRef(point);
  DOMove(self, point->position(), kSeatSeconds).OnComplete([me, areaRef, pointRef] {
    CharacterManager* character = me.Get();
    PlacingObjectData* seat = areaRef.Get();
    if (!character || !seat) return;
    seat->PlayObjectPlacedEvent(pointRef.Get());
    character->ChangeMySortingOrderAccordingToPlace(seat->getSortingOrderToPlace(), sorting_layers::DefaultLayer);
  });

  if (area.clipToPlay) {
    if (Animator* animator = GetComponent<Animator>()) animator->Play(area.clipToPlay->name);
  }
  lastInteractedWithObject = area.gameObject();
}

void CharacterManager::LieInArea(PlacingObjectData& area, const Collider2D* fallTo) {
  Transform* self = transform();
  self->SetParent(area.transform(), true);
  self->localScale = originalScale;
  lastInteractedWithObject = area.gameObject();
  if (!fallTo) {
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sorting_layers::DefaultLayer);
    return;
  }
  const Vec3 target{self->position().x, fallTo->transform()->position().y, 0};
  Ref<CharacterManager> me(this);
  Ref<PlacingObjectData> areaRef(&area);
  DOMove(self, target, kFallSeconds).OnComplete([me, areaRef] {
    CharacterManager* character = me.Get();
    PlacingObjectData* bed = areaRef.Get();
    if (character && bed)
      character->ChangeMySortingOrderAccordingToPlace(bed->getSortingOrderToPlace(), sorting_layers::DefaultLayer);
  });
}

void CharacterManager::ChangeMySortingOrderAccordingToWorld() {
  const Vec3 position = transform()->position();
  int highest = 0;
  const int layer = PhysicsLayerIndex(physics_layers::InteractableObject);
  Physics2D::OverlapCircleAll(Vec2{position.x, position.y}, kNeighbourRadius, m_contacts,
                              layer >= 0 ? (1 << layer) : -1);
  for (Collider2D* hit : m_contacts) {
    GameObject* other = hit->gameObject();
    if (other->name == gameObject()->name) continue;
    auto* character = other->GetComponent<CharacterManager>();
    if (!character || Distance(other->transform()->position(), position) >= kSameSpot) continue;
    highest = std::max(highest, character->GetHighestSortingOrder());
  }
  // Truncation toward zero on both terms: a 960 px screen and y −2.05 give |480 − (−20)| = 500.
  const int order = std::abs(static_cast<int>(screenHeightFromCenter) - static_cast<int>(10 * position.y)) + highest;
  ChangeMySortingOrderAccordingToPlace(order, sorting_layers::DefaultLayer);
  if (isOnGround) {
    if (SortOrderManager* sorter = RoomSorter()) sorter->SortItems();
  }
}

void CharacterManager::ResetMyCharacter() {
  Transform* self = transform();
  self->SetRotation(originalRotation);
  self->localScale = originalScale;

  CharacterBarController* bar = CharacterBarController::instance;
  if (bar && ItemMover::previousPosition.y < kBarPickUpBelowY) {
    ResetThreadAttachments();
    ParentToNearestFreeStandingPoint();
    TakeBarLook();
    ScaleChildTo(kEmojiButton, 0, kEmojiHideFromResetSeconds);
    ScaleChildTo(kEmojiCloseButton, 0, kEmojiHideFromResetSeconds);
    ReleaseHeldObjects();
    CancelInvoke();
    stopRecursion = false;
    return;
  }

  Debug::Log("Here");
  self->SetParent(nullptr);
  self->SetPosition(ItemMover::previousPosition);
  if (!stopRecursion) {
    stopRecursion = true;
    InteractedWith();
  } else {
    // The retry from where it was picked up found no place either: it stays there, drawn by its
    // height like anything left standing in the room rather than over everything on the drag layer.
    isOnGround = false;
    ChangeMySortingOrderAccordingToWorld();
  }
  stopRecursion = false;
}

void CharacterManager::ResetToCharacterBar() {
  isOnGround = false;
  isInCharacterBar = true;
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, sorting_layers::CharacterLayer);
  if (CharacterBarController* bar = CharacterBarController::instance) {
    const float f = bar->CharacterScalingUpFactor;
    transform()->localScale = Vec3{f, f, 1};
  }

  Transform* root = transform();
  Transform* emoji = root->childCount() > kEmojiButton ? root->GetChild(kEmojiButton) : nullptr;
  ScaleChildTo(kEmojiButton, 0, kEmojiHideSeconds);
  ScaleChildTo(kEmojiCloseButton, 0, kEmojiHideSeconds);
  if (emoji) {
    for (Transform* choice : emoji->children()) DOScale(choice, 0.0f, kEmojiHideSeconds);
  }

  if (GameManager::isEmojo && is_check && GameManager::touch_count == 1) {
    // This character's emoji menu was open: it closes with the character going into the bar.
    if (emoji) {
      if (auto* collider = emoji->gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(true);
    }
    if (root->childCount() > kEmojiCloseButton) {
      if (auto* collider = root->GetChild(kEmojiCloseButton)->gameObject()->GetComponent<Collider2D>())
        collider->SetEnabled(false);
    }
    GameManager::isEmojo = false;
    is_check = false;
    GameManager::touch_count = 0;
    if (emoji) {
      for (Transform* choice : emoji->children()) DOScale(choice, 0.0f, kEmojiHideSeconds);
    }
  }
  CancelInvoke();
}

void CharacterManager::GotoCharacterBar() {
  if (!CharacterBarController::instance) return;
  ResetThreadAttachments();
  transform()->SetParent(nullptr);
  ParentToNearestFreeStandingPoint();
  TakeBarLook();
  ReleaseHeldObjects();
  isAllowToDrag = true;
}

void CharacterManager::ResetMyAnimatorEventValues() { stopAnimationEvent = false; }

void CharacterManager::GetActiveDressNumber() {
  for (size_t i = 0; i < arrayOfDress.size(); ++i) {
    GameObject* dress = arrayOfDress[i].Get();
    if (dress && dress->activeSelf()) currentDressNumber = static_cast<int>(i);
  }
}

void CharacterManager::GetActivePantNumber() {
  for (size_t i = 0; i < arrayOfPants.size(); ++i) {
    GameObject* pants = arrayOfPants[i].Get();
    if (pants && pants->activeSelf()) currentPantNumber = static_cast<int>(i);
  }
}

void CharacterManager::ChangeMyDressTo(int index) {
  // A dress number the character does not have changes nothing: it keeps what it wears.
  if (index < 0 || index >= static_cast<int>(arrayOfDress.size()) || !arrayOfDress[index]) return;
  if (GameObject* dress = defaultDress.Get()) dress->SetActive(false);
  for (const Ref<GameObject>& entry : arrayOfDress) {
    GameObject* dress = entry.Get();
    if (auto* sprite = dress ? dress->GetComponent<SpriteRenderer>() : nullptr) sprite->SetEnabled(false);
  }
  if (auto* sprite = arrayOfDress[index]->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
  if (World* world = World::CurrentOrNull()) {
    world->prefs().SetInt(pref_keys::DressChanged(gameObject()->name), 1);
    world->prefs().SetInt(pref_keys::DressIndex(gameObject()->name), index);
  }
}

void CharacterManager::ChangeMyPantTo(int index) {
  if (index < 0 || index >= static_cast<int>(arrayOfPants.size()) || !arrayOfPants[index]) return;
  for (const Ref<GameObject>& entry : arrayOfPants) {
    if (GameObject* pants = entry.Get()) pants->SetActive(false);
  }
  arrayOfPants[index]->SetActive(true);
}

void CharacterManager::TakeBarLook() {
  isInCharacterBar = true;
  isOnGround = false;
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, sorting_layers::CharacterLayer);
  if (CharacterBarController* bar = CharacterBarController::instance) {
    const float f = bar->CharacterScalingUpFactor;
    transform()->localScale = Vec3{f, f, 1};
  }
  // As a character the bar takes back itself: hands and its own area take nothing in the bar.
  for (const Ref<GameObject>& hand : arrayOfHands) {
    if (GameObject* h = hand.Get()) h->SetActive(false);
  }
  if (auto* own = GetComponent<PlacingObjectData>()) own->SetEnabled(false);
}

void CharacterManager::ParentToNearestFreeStandingPoint() {
  CharacterBarController* bar = CharacterBarController::instance;
  if (!bar || bar->arrayOfStandingPoints.empty()) return;
  const int i = bar->FindTheNearestChild_WithoutParent(gameObject());
  Transform* point = bar->arrayOfStandingPoints[i].Get();
  if (!point) return;
  transform()->SetParent(point, true);
  transform()->localPosition = Vec3{};
}

void CharacterManager::ReleaseHeldObjects() {
  for (const Ref<GameObject>& handRef : arrayOfHands) {
    GameObject* hand = handRef.Get();
    auto* area = hand ? hand->GetComponent<PlacingObjectData>() : nullptr;
    if (!area) continue;
    for (const Ref<Transform>& point : area->arrayOfPoints) {
      if (point && point->childCount() == 1) {
        if (Interactable* held = HeldIn(point.Get())) held->ResetMe();
      }
    }
  }
  for (const Ref<GameObject>& part : {eye, head}) {
    if (Interactable* held = HeldIn(PointOf(part.Get()))) held->ResetMe();
  }
}

void CharacterManager::ShowRoomLook() {
  ScaleChildTo(kEmojiButton, 1, kEmojiShowSeconds);
  ScaleChildTo(kEmojiCloseButton, 1, kEmojiShowSeconds);
  for (const Ref<GameObject>& hand : arrayOfHands) {
    if (GameObject* h = hand.Get()) h->SetActive(true);
  }
  if (auto* own = GetComponent<PlacingObjectData>()) own->SetEnabled(true);
}

void CharacterManager::ScaleChildTo(int index, float scale, float seconds) {
  // A character without its emoji buttons is still a character: the rest of the operation goes on.
  Transform* root = transform();
  if (root->childCount() > index) DOScale(root->GetChild(index), scale, seconds);
}

void CharacterManager::ResetThreadAttachments() { ResetThreadAttachmentsIn(*gameObject()); }
