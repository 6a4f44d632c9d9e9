#include "characters/cloth_attacher_objects.h"

#include <cmath>
#include <string>

#include "characters/character_manager.h"
#include "characters/male_clothes_changing_script.h"
#include "core/layer_names.h"
#include "core/placing_object_data.h"
#include "core/tag_names.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_shortcuts.h"

// The drop, in two phases as the base resolution has them. Where released (within a quarter of
// the cloth's drawn width): a character of its kind is dressed, an area it may go into takes it,
// a ground or the last thing met sends it home. Straight below: an area takes it (a free point,
// or a fall into an area without points), a ground sends it home. A cloth is never left lying in
// the room: what takes it is a character or an area, and everything else brings it home.
//
// Tween completions hold the cloth, the area and the point by Ref and do nothing for what has gone
// meanwhile; picking the cloth up again kills its tweens (the item mover), so none runs late.

namespace {

constexpr float kPointMoveSeconds = 0.25f;
constexpr float kVanishSeconds = 0.25f;
constexpr float kFallSeconds = 0.5f;
constexpr float kContactRadiusPerWidth = 0.25f;

// An area takes drops only while its component is enabled (a character's body area is off while
// the character stands in the bar), as for every other object.
PlacingObjectData* EnabledArea(const Collider2D* hit) {
  PlacingObjectData* area = hit->GetComponent<PlacingObjectData>();
  return area && area->enabled() ? area : nullptr;
}

void PlayState(GameObject* object, const AssetRef<AnimationClip>& clip) {
  if (!object || !clip) return;
  if (auto* animator = object->GetComponent<Animator>()) animator->Play(clip->name);
}

float Distance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// A sprite's name is its file's name without folder and extension ("dress_2" for
// "sprites/characters/boy/dress_2.svg").
std::string NameOf(const AssetRef<Sprite>& sprite) {
  if (!sprite) return {};
  const std::string& path = sprite.path();
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace

void ClothAttacherObjects::Fields(FieldVisitor& v) {
  Interactable::Fields(v);
  v("clothChangeObject", clothChangeObject);
  v("arrayOfFoldedTextures", arrayOfFoldedTextures);
  v("arrayOfUnfoldedTextures", arrayOfUnfoldedTextures);
  v("currentIndexHolding", currentIndexHolding);
  v("targetObjectTag", targetObjectTag);
  v("mySpriteRenderer", mySpriteRenderer);
  v("currentDressSprite", currentDressSprite);
  v("currentPantSprite", currentPantSprite);
  v("previousPosition", previousPosition);
  v("parentObject", parentObject);
  v("childNum", childNum);
}

void ClothAttacherObjects::Methods(MethodVisitor& v) {
  Interactable::Methods(v);
  v("GoToGround", this, &ClothAttacherObjects::GoToGround);
  v("resetDressSprite", this, &ClothAttacherObjects::ResetDressSpriteTo);
  v("resetPantSprite", this, &ClothAttacherObjects::resetPantSprite);
  v("DressSprite", this, &ClothAttacherObjects::DressSprite);
}

void ClothAttacherObjects::Start() {
  Interactable::Start();
  Transform* self = transform();
  previousPosition = self->position();
  Transform* parent = self->parent();
  parentObject = parent ? parent->gameObject() : nullptr;
  childNum = self->GetSiblingIndex();
  mySpriteRenderer = GetComponent<SpriteRenderer>();
}

void ClothAttacherObjects::InteractedWith() {
  const Vec3 position = transform()->position();

  // Contact phase.
  const SpriteRenderer* sprite = mySpriteRenderer.Get();
  const float width = sprite ? sprite->bounds().size().x : boundsArea;
  Physics2D::OverlapCircleAll(Vec2{position.x, position.y}, kContactRadiusPerWidth * width, m_contacts);
  DropOwnColliders(m_contacts);
  for (size_t i = 0; i < m_contacts.size(); ++i) {
    Collider2D* hit = m_contacts[i];
    GameObject* other = hit->gameObject();
    Debug::Log(other->name + " " + other->tag + " " + targetObjectTag);
    if (!targetObjectTag.empty() && other->CompareTag(targetObjectTag)) {
      CharacterManager* character = other->GetComponent<CharacterManager>();
      if (character && Fits(*character)) {
        Dress(*character);
        return;
      }
      continue;  // not one who wears this: whatever else lies under the cloth decides
    }
    if (PlacingObjectData* area = EnabledArea(hit)) {
      if (OfferToArea(*area, *hit, true)) return;
      continue;
    }
    if (other->CompareTag(tags::Ground)) {
      Debug::Log("Ground Hit Here");
      GoHome(true);
      return;
    }
    if (i + 1 == m_contacts.size()) {
      Debug::Log("Reset From Area");
      GoHome(true);
      return;
    }
  }

  // Fall phase.
  Physics2D::RaycastAll(Vec2{position.x, position.y}, Vec2{0, -1}, m_below);
  for (size_t i = 0; i < m_below.size();) {  // the cloth's own colliders lie at distance 0
    if (m_below[i].collider->transform()->IsChildOf(transform())) {
      m_below.erase(m_below.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (size_t i = 0; i < m_below.size(); ++i) {
    Collider2D* hit = m_below[i].collider;
    if (PlacingObjectData* area = EnabledArea(hit)) {
      if (OfferToArea(*area, *hit, false)) return;
      continue;
    }
    if (hit->CompareTag(tags::Ground)) {
      Debug::Log("Ground Hit There");
      GoHome(true);
      return;
    }
    if (i + 1 == m_below.size()) {
      Debug::Log("Reset From Nothing");
      GoHome(true);
      return;
    }
  }

  // Nothing below at all, or the last thing below was an area that took nothing.
  GoHome(true);
}

void ClothAttacherObjects::DropOwnColliders(std::vector<Collider2D*>& hits) const {
  const Transform* self = transform();
  std::erase_if(hits, [self](const Collider2D* hit) { return hit->transform()->IsChildOf(self); });
}

bool ClothAttacherObjects::Fits(const CharacterManager& character) const {
  const GameObject* self = gameObject();
  return (self->CompareTag(tags::MaleDress) && character.isMale) ||
         (self->CompareTag(tags::FemaleDress) && character.isFemale);
}

void ClothAttacherObjects::Dress(CharacterManager& character) {
  character.currentDressNumber = currentIndexHolding;
  Debug::Log(std::to_string(character.currentDressNumber));
  character.ChangeMyDressTo(character.currentDressNumber);
  GoHome(false);
  GameObject* wardrobe = clothChangeObject.Get();
  if (wardrobe) Debug::Log(wardrobe->name);
  if (wardrobe && gameObject()->CompareTag(tags::MaleDress)) {
    if (auto* script = wardrobe->GetComponent<MaleClothesChangingScript>()) script->ShowNextCloth();
  }
  BackOnDefaultLayer();
}

bool ClothAttacherObjects::OfferToArea(PlacingObjectData& area, const Collider2D& hit, bool fromContact) {
  for (size_t k = 0; k < arrayOfAreasToCollideWith.size(); ++k) {
    if (arrayOfAreasToCollideWith[k].Get() != &hit) continue;
    Debug::Log(fromContact ? "Object is dragged inside an area" : "We raycasted and get an area with points or nor..");
    Transform* self = transform();
    if (area.arrayOfPoints.empty()) {
      self->SetParent(area.transform(), true);
      self->localScale = originalScale;
      ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sorting_layers::DefaultLayer);
      lastInteractedWithObject = area.gameObject();
      if (!fromContact) {
        const Vec3 target{self->position().x, hit.transform()->position().y, 0};
        DOMove(self, target, kFallSeconds);
      }
      return true;
    }
    const int point = FindNearestAvailableChildPointInArea(static_cast<int>(k));
    if (point < 0) continue;  // full: a later entry or a later collider may still take it
    PlaceAtPoint(area, point, fromContact);
    return true;
  }
  return false;
}

void ClothAttacherObjects::PlaceAtPoint(PlacingObjectData& area, int pointIndex, bool fromContact) {
  Transform* point = area.arrayOfPoints[pointIndex].Get();
  Transform* self = transform();
  if (fromContact)
    PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.Get());
  self->SetParent(point, true);
  self->localScale = originalScale;
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sorting_layers::DefaultLayer);
  // Picking the cloth up again then lets the area go (its looped placed sound stops).
  lastInteractedWithObject = area.gameObject();

  Ref<PlacingObjectData> areaRef(&area);
  Ref<Transform> pointRef(point);
  DOMove(self, point->position(), kPointMoveSeconds).OnComplete([areaRef, pointRef] {
    if (PlacingObjectData* a = areaRef.Get()) a->PlayObjectPlacedEvent(pointRef.Get());
  });
  if (area.isTouchedObjectReset) {
    // Vanishes into the place and reappears in the wardrobe.
    Ref<ClothAttacherObjects> selfRef(this);
    DOScale(self, 0.0f, kVanishSeconds).OnComplete([selfRef] {
      if (ClothAttacherObjects* me = selfRef.Get()) me->GoHome(true);
    });
  }
  // Where released, the place's own look (a hand holding it): the animator of what it now hangs
  // from; straight below, the cloth's own.
  PlayState(fromContact ? self->root()->gameObject() : gameObject(), area.clipToPlay);
}

void ClothAttacherObjects::GoHome(bool layer) {
  Transform* self = transform();
  GameObject* parent = parentObject.Get();
  self->SetParent(parent ? parent->transform() : nullptr, true);
  self->SetPosition(previousPosition);
  self->SetSiblingIndex(childNum);
  self->localScale = Vec3{1, 1, 1};
  lastInteractedWithObject = nullptr;
  if (layer) BackOnDefaultLayer();
}

void ClothAttacherObjects::BackOnDefaultLayer() {
  // Every sprite, inactive ones too; the orders as the cloth started, in case an area gave it its
  // own (a plain drag changes only the layer).
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, sorting_layers::DefaultLayer);
}

void ClothAttacherObjects::GoToGround() {
  std::vector<GameObject*> grounds;
  GameObject::FindGameObjectsWithTag(tags::Ground, grounds);
  const Vec3 position = transform()->position();
  GameObject* nearest = nullptr;
  float best = 0;
  for (GameObject* ground : grounds) {
    const float d = Distance(ground->transform()->position(), position);
    if (!nearest || d < best) {  // strictly: on equal distances the first found
      nearest = ground;
      best = d;
    }
  }
  if (!nearest) {
    GoHome(true);
    return;
  }
  Ref<ClothAttacherObjects> selfRef(this);
  DOMoveY(transform(), nearest->transform()->position().y, kFallSeconds).OnComplete([selfRef] {
    if (ClothAttacherObjects* me = selfRef.Get()) me->ChangeMySortingOrderAccordingToWorld();
  });
}

void ClothAttacherObjects::DressSprite() {
  if (currentIndexHolding >= 0 && currentIndexHolding < static_cast<int>(arrayOfFoldedTextures.size()))
    Show(arrayOfFoldedTextures[currentIndexHolding]);
  FitColliderToSprite();
}

void ClothAttacherObjects::resetDressSprite(GameObject* startDress) {
  if (currentDressSprite) {
    Show(currentDressSprite);
  } else {
    const SpriteRenderer* shown = startDress ? startDress->GetComponent<SpriteRenderer>() : nullptr;
    const std::string shownName = shown ? NameOf(shown->sprite) : std::string();
    for (size_t i = 0; i < arrayOfFoldedTextures.size(); ++i) {
      Debug::Log(std::to_string(i));
      if (!shown || NameOf(arrayOfFoldedTextures[i]) != shownName) continue;
      if (i < arrayOfUnfoldedTextures.size()) Show(arrayOfUnfoldedTextures[i]);
      break;
    }
  }
  FitColliderToSprite();
}

void ClothAttacherObjects::ResetDressSpriteTo(const std::string& startDress) {
  resetDressSprite(GameObject::Find(startDress));
}

void ClothAttacherObjects::resetPantSprite() {
  if (currentPantSprite) Show(currentPantSprite);
  FitColliderToSprite();
}

void ClothAttacherObjects::Show(const AssetRef<Sprite>& sprite) {
  if (SpriteRenderer* renderer = mySpriteRenderer.Get()) renderer->sprite = sprite;
}

void ClothAttacherObjects::FitColliderToSprite() {
  // The collider keeps its identity (areas and lists may hold it) and takes the new look's outline.
  const SpriteRenderer* renderer = mySpriteRenderer.Get();
  if (!renderer || !renderer->sprite) return;
  BoxCollider2D* box = GetComponent<BoxCollider2D>();
  if (!box) box = gameObject()->AddComponent<BoxCollider2D>();
  const Bounds2D rect = renderer->localRect();
  box->size = rect.size();
  box->offset = rect.center();
}
