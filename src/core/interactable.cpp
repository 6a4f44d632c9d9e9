/*
 * Records how a draggable object started, and supplies the drawing order, placement points and
 * sounds that its drops use. Awake takes the local position, scale and flags; Start takes what
 * needs the hierarchy and the screen, and must run before the depth rule, which reads the half
 * screen height measured there. The depth rule works out a number and hands it to
 * ChangeMySortingOrderAccordingToPlace, which shifts the whole object by one delta. A pick-up ends
 * any pending placement and retry through AbandonPendingPlacement.
 */
#include "core/interactable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/layer_names.h"
#include "core/placed_sound_source.h"
#include "core/placing_object_data.h"
#include "core/sort_order_manager.h"
#include "core/sound_manager.h"
#include "core/tag_names.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device_services.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/random/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/world/world.h"

namespace {

constexpr float kCharacterNeighbourRadius = 0.4f;  // world units: the depth rule's search
constexpr float kCharacterNeighbourReach = 0.5f;   // world units: a character counts as under this one

// Gives −1 without a current world. Callers take a negative index as no layer: Awake then leaves
// the object's layer alone, and the depth rule searches all layers.
int PhysicsLayerIndex(const char* name) {
  World* world = World::CurrentOrNull();
  return world ? world->scenes().settings().PhysicsLayerIndex(name) : -1;
}

// Sprite renderers of the object and its descendants, inactive ones included. Per-drop only.
void AllSprites(const GameObject& object, std::vector<SpriteRenderer*>& out) {
  object.GetComponentsInChildren<SpriteRenderer>(out, true);
}

}  // namespace

Interactable* FindCharacterManager(const GameObject* object) {
  if (!object) return nullptr;
  return dynamic_cast<Interactable*>(object->GetComponentByTypeName("CharacterManager"));
}

void Interactable::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("arrayOfAreasToCollideWith", arrayOfAreasToCollideWith);
  v("isAllowToDrag", isAllowToDrag);
  v("isCheckDownwards", isCheckDownwards);
  v("isAllowToChangeAnimation", isAllowToChangeAnimation);
  v("animationToTrigger", animationToTrigger);
  v("isAllowToResetAnimationOnTouch", isAllowToResetAnimationOnTouch);
  v("tappingSound", tappingSound);
  v("loopingSound", loopingSound);
  v("arrayOfObjectPlacedSounds", arrayOfObjectPlacedSounds);
  v("isLoopType", isLoopType);
  v("ClipVolume", ClipVolume);
  v("myAudioSource", myAudioSource);
  v("originalScale", originalScale);
  v("originalPosition", originalPosition);
  v("originalRotation", originalRotation);
  v("initParent", initParent);
  v("initSortingOrder", initSortingOrder);
  v("initAllowToDrag", initAllowToDrag);
  v("initIsOnGround", initIsOnGround);
  v("DetectOnlyGroundWithinSomething", DetectOnlyGroundWithinSomething);
  v("DetectOnlyGroundWithinNothing", DetectOnlyGroundWithinNothing);
  v("hasParticle", hasParticle);
  v("isOnGround", isOnGround);
  v("initSortingLayer", initSortingLayer);
  v("lastInteractedWithObject", lastInteractedWithObject);
  v("boundsArea", boundsArea);
  v("screenHeightFromCenter", screenHeightFromCenter);
}

void Interactable::Methods(MethodVisitor& v) {
  v("InteractedWith", this, &Interactable::InteractedWith);
  v("ResetMe", this, &Interactable::ResetMe);
  v("ChangeMySortingOrderAccordingToWorld", this, &Interactable::ChangeMySortingOrderAccordingToWorld);
  v("PlayLoopSound", this, &Interactable::PlayLoopSound);
  v("StopLoopSound", this, &Interactable::StopLoopSound);
  v("StartAction", this, &Interactable::StartAction);
  v("EndAction", this, &Interactable::EndAction);
}

void Interactable::Awake() {
  originalScale = transform()->localScale;
  originalPosition = transform()->localPosition;
  initSortingOrder = 0;
  initAllowToDrag = isAllowToDrag;
  initIsOnGround = isOnGround;
  const int layer = PhysicsLayerIndex(physics_layers::InteractableObject);
  if (layer >= 0) gameObject()->layer = layer;
}

void Interactable::Start() {
  initParent = transform()->parent();
  originalRotation = transform()->rotation();
  if (World* world = World::CurrentOrNull()) screenHeightFromCenter = world->device().ScreenHeight() * 0.5f;
  // Must come before the depth rule at the end of Start, which rewrites the sprite orders; taken
  // later, it would hold the depth order of a ground object instead of its starting one.
  initSortingOrder = GetLowesetSortingOrder();
  // The first sprite found in the hierarchy, as the frame loop would meet it (active ones only).
  if (auto* sprite = gameObject()->GetComponentInChildren<SpriteRenderer>()) boundsArea = sprite->bounds().size().x;
  if (isLoopType) myAudioSource = AddPlacedSoundSource(*gameObject(), ClipVolume);
  if (isOnGround) ChangeMySortingOrderAccordingToWorld();
}

int Interactable::GetLowesetSortingOrder() const {
  std::vector<SpriteRenderer*> sprites;
  AllSprites(*gameObject(), sprites);
  if (sprites.empty()) return 0;
  // Seeded from a real sprite, not 0, so orders 5 and 7 give 5; starting from 0 would give 0.
  int lowest = sprites[0]->sortingOrder;
  for (SpriteRenderer* s : sprites) lowest = std::min(lowest, s->sortingOrder);
  return lowest;
}

int Interactable::GetHighestSortingOrder() const {
  std::vector<SpriteRenderer*> sprites;
  AllSprites(*gameObject(), sprites);
  if (sprites.empty()) return 0;
  int highest = sprites[0]->sortingOrder;
  for (SpriteRenderer* s : sprites) highest = std::max(highest, s->sortingOrder);
  return highest;
}

void Interactable::ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer) {
  // Measured before the loops change any order. With sprites at 3, 5 and 9 and l at 10, delta is 7
  // and they become 10, 12 and 16. Without sprites the lowest counts as 0, so delta is l itself.
  const int delta = l - GetLowesetSortingOrder();
  std::vector<SpriteRenderer*> sprites;
  AllSprites(*gameObject(), sprites);
  for (SpriteRenderer* s : sprites) {
    s->sortingLayerName = sortingOrderLayer;
    s->sortingOrder += delta;
  }
  std::vector<Canvas*> canvases;
  gameObject()->GetComponentsInChildren<Canvas>(canvases, true);
  for (Canvas* c : canvases) {
    c->sortingLayerName = sortingOrderLayer;
    c->sortingOrder += delta;
  }
  std::vector<ParticleSystem*> particles;
  gameObject()->GetComponentsInChildren<ParticleSystem>(particles, false);
  for (ParticleSystem* p : particles) {
    p->sortingLayerName = sortingOrderLayer;
    p->sortingOrder += delta;
  }
}

void Interactable::ChangeMySortingOrderAccordingToWorld() {
  const Vec3 position = transform()->position();
  int boost = 0;
  if (FindCharacterManager(gameObject())) {
    const int layer = PhysicsLayerIndex(physics_layers::InteractableObject);
    // A known layer becomes a one-bit mask, so layer 8 gives 256; −1 has every bit set and
    // searches all layers.
    Physics2D::OverlapCircleAll(Vec2{position.x, position.y}, kCharacterNeighbourRadius, m_hits,
                                layer >= 0 ? (1 << layer) : -1);
    for (Collider2D* hit : m_hits) {
      GameObject* other = hit->gameObject();
      // The circle can find this object's own collider. Names are compared, not identities, so any
      // other object with the same name is passed over as well.
      if (other->name == gameObject()->name) continue;
      Interactable* character = FindCharacterManager(other);
      if (!character) continue;
      const Vec3 d = other->transform()->position() - position;
      // The circle finds colliders, which can reach into it while their object stands farther off;
      // this test measures between the two objects' positions, z included. The highest order among
      // the characters that pass becomes the boost: own order 390 over one whose top is 430 gives
      // 820.
      if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < kCharacterNeighbourReach)
        boost = std::max(boost, character->GetHighestSortingOrder());
    }
  }
  // Truncation toward zero on both terms, so an 800 px screen gives y −2.35 → 423, y 1 → 390.
  const int order = std::abs(static_cast<int>(screenHeightFromCenter) - static_cast<int>(position.y * 10)) + boost;
  ChangeMySortingOrderAccordingToPlace(order, sorting_layers::DefaultLayer);
  if (isOnGround && SortOrderManager::instance) SortOrderManager::instance->SortItems();
}

// Gives each point a value and keeps the smallest: the distance for an empty point, −1 for the one
// this object stands in, 100 for a taken one. Values 100, 1.5 and 0.8 give index 2. A result of −1
// also covers a bad index, a collider that has gone and an area without points.
int Interactable::FindNearestAvailableChildPointInArea(int Index) const {
  if (Index < 0 || Index >= static_cast<int>(arrayOfAreasToCollideWith.size())) return -1;
  Collider2D* collider = arrayOfAreasToCollideWith[Index].Get();
  PlacingObjectData* area = collider ? collider->GetComponent<PlacingObjectData>() : nullptr;
  if (!area || area->arrayOfPoints.empty()) return -1;

  // The search relies on distances staying below this value, since it ranks a taken point behind
  // the free ones.
  constexpr float kTaken = 100;
  const Vec3 position = transform()->position();
  const Transform* parent = transform()->parent();
  auto valueOf = [&](const Ref<Transform>& ref) -> float {
    const Transform* point = ref.Get();
    if (!point) return kTaken;  // a point that has gone holds nothing more
    if (point->childCount() == 0) {
      const Vec3 d = point->position() - position;
      return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    // A point with a child is this object's own when it is the object's parent; −1 is below any
    // distance, so the object goes back to the point it already holds even if a free one is
    // nearer.
    return point == parent ? -1.0f : kTaken;
  };

  float best = valueOf(area->arrayOfPoints[0]);
  // The exact comparison works because valueOf hands the constant back unchanged. If the first
  // point is taken, later taken ones fail the strict test and the result stays −1.
  int result = best == kTaken ? -1 : 0;
  for (int i = 1; i < static_cast<int>(area->arrayOfPoints.size()); ++i) {
    const float value = valueOf(area->arrayOfPoints[i]);
    if (value < best) {  // strictly: ties keep the earlier point
      best = value;
      result = i;
    }
  }
  return result;
}

// The area's sounds come first: once it has any, the object's own are not tried, even when a loop
// has no source to play on. isLoop governs the area's sounds, isLoopType the object's own.
void Interactable::PlayARandomPlaceOrItemSound(const std::vector<AssetRef<AudioClip>>& PODSounds, bool isLoop,
                                                AudioSource* mySource) {
  if (!PODSounds.empty()) {
    const AssetRef<AudioClip>& clip = PODSounds[Random::Range(0, static_cast<int>(PODSounds.size()))];
    if (isLoop) {
      if (mySource) {
        mySource->SetClip(clip);
        mySource->Play();
      }
    } else if (SoundManager::instance) {
      SoundManager::instance->PlayEffect(clip);
    }
    return;
  }
  if (arrayOfObjectPlacedSounds.empty()) return;
  if (isLoopType) {
    PlayLoopSound();
  } else if (SoundManager::instance) {
    SoundManager::instance->PlayEffect(
        arrayOfObjectPlacedSounds[Random::Range(0, static_cast<int>(arrayOfObjectPlacedSounds.size()))]);
  }
}

void Interactable::PlayLoopSound() {
  AudioSource* source = myAudioSource.Get();
  if (!source || arrayOfObjectPlacedSounds.empty()) return;
  source->SetClip(arrayOfObjectPlacedSounds[Random::Range(0, static_cast<int>(arrayOfObjectPlacedSounds.size()))]);
  source->Play();
}

void Interactable::StopLoopSound() {
  AudioSource* source = myAudioSource.Get();
  if (!source) return;
  source->Stop();
  source->SetClip({});
}

void Interactable::StartAction() {
  if (OnTouchDown.ListenerCount() > 0) OnTouchDown.Raise();
}

void Interactable::EndAction() {
  if (OnTouchEnded.ListenerCount() > 0) OnTouchEnded.Raise();
}

void Interactable::AbandonPendingPlacement() {
  // The player has the object again: whatever a reset's retry was waiting for is over.
  SettleResolution();
  // The area is read before the pending pair is cleared, and the pair is cleared before the early
  // return, so one pick-up settles the placement whatever kind of area it was. Only a hand's
  // character has a drag permission to get back.
  PlacingObjectData* area = m_pendingArea.Get();
  m_pendingArea.Reset();
  m_pendingPoint.Reset();
  if (!area || !area->gameObject()->CompareTag(tags::HandObject)) return;
  if (Interactable* character = FindCharacterManager(area->character.Get())) character->isAllowToDrag = true;
}

void Interactable::SetActiveSpritesLayer(const std::string& layer) {
  std::vector<SpriteRenderer*> sprites;
  // Inactive sprites keep their layer, and no order changes, unlike the shift in
  // ChangeMySortingOrderAccordingToPlace.
  gameObject()->GetComponentsInChildren<SpriteRenderer>(sprites, false);
  for (SpriteRenderer* s : sprites) s->sortingLayerName = layer;
}
