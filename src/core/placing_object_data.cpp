/*
 * Keeps a placement area's points, drawing order and looped sound ready for the objects dropped on
 * it. The points and the order are refreshed whenever the area is enabled, while the trigger flag
 * and the audio source are set up once in Start. The order is read from the reference sprite on
 * demand, so both resets and the sort by height follow a sprite whose order has changed.
 */
#include "core/placing_object_data.h"

#include <utility>
#include <vector>

#include "core/interactable.h"
#include "core/placed_sound_source.h"
#include "platform/audio/audio_source.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

void PlacingObjectData::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("isTouchedObjectReset", isTouchedObjectReset);
  v("sortObjectAccordingToPlace", sortObjectAccordingToPlace);
  v("isToUseWorldSpace", isToUseWorldSpace);
  v("isManualMode", isManualMode);
  v("objectForReference_SP", objectForReference_SP);
  v("sortingOrderOfPlacingObject", sortingOrderOfPlacingObject);
  v("character", character);
  v("sortingLayerNameOfPlacingObject", sortingLayerNameOfPlacingObject);
  v("isAutoGet", isAutoGet);
  v("arrayOfPoints", arrayOfPoints);
  v("clipToPlay", clipToPlay);
  v("arrayOfObjectPlacedSounds", arrayOfObjectPlacedSounds);
  v("isLoopType", isLoopType);
  v("ClipVolume", ClipVolume);
  v("myAudioSource", myAudioSource);
  v("myCollider2D", myCollider2D);
}

void PlacingObjectData::Methods(MethodVisitor& v) {
  v("SortItemsAccordingToPlacingObject", this, &PlacingObjectData::SortItemsAccordingToPlacingObject);
  v("StopLoopSound", this, &PlacingObjectData::StopLoopSound);
}

void PlacingObjectData::OnEnable() {
  if (isAutoGet) {
    // Emptied first, since enabling again would otherwise append the same children twice;
    // configured points are replaced too.
    arrayOfPoints.clear();
    for (Transform* child : transform()->children()) arrayOfPoints.emplace_back(child);
  }
  // Called only to refresh sortingOrderOfPlacingObject; the result is dropped.
  getSortingOrderToPlace();
}

void PlacingObjectData::Start() {
  if (auto* collider = GetComponent<Collider2D>()) {
    collider->isTrigger = true;
    myCollider2D = collider;
  }
  if (isLoopType) myAudioSource = AddPlacedSoundSource(*gameObject(), ClipVolume);
}

int PlacingObjectData::getSortingOrderToPlace() {
  if (!isManualMode) {
    // A reference at order 5 gives 6; with no reference the last stored value stays.
    if (SpriteRenderer* reference = objectForReference_SP.Get()) sortingOrderOfPlacingObject = reference->sortingOrder + 1;
  }
  return sortingOrderOfPlacingObject;
}

const std::string& PlacingObjectData::getSortingLayerNameToPlace() {
  if (!isManualMode) {
    if (SpriteRenderer* reference = objectForReference_SP.Get())
      sortingLayerNameOfPlacingObject = reference->sortingLayerName;
  }
  // This refers to the field itself, so a later refresh changes what a caller still holding it
  // sees.
  return sortingLayerNameOfPlacingObject;
}

void PlacingObjectData::PlayObjectPlacedEvent(Transform* pointObject) {
  if (OnObjectPlaced.ListenerCount() == 0) return;
  Debug::Log("placed");
  OnObjectPlaced.Raise(pointObject);
}

void PlacingObjectData::SortItemsAccordingToPlacingObject() {
  std::vector<Interactable*> items;
  gameObject()->GetComponentsInChildren<Interactable>(items, false);
  // Highest first, by the exchange the ground sort uses too (swap only when strictly lower).
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j)
      if (items[i]->transform()->position().y < items[j]->transform()->position().y) std::swap(items[i], items[j]);

  int c = getSortingOrderToPlace();
  std::vector<SpriteRenderer*> sprites;
  for (size_t i = 1; i < items.size(); ++i) {
    sprites.clear();
    items[i]->gameObject()->GetComponentsInChildren<SpriteRenderer>(sprites, false);
    // The count runs on across items: from c = 6, two lower items with two sprites each get 7, 8
    // and then 9, 10, so lower items draw in front.
    for (SpriteRenderer* s : sprites) s->sortingOrder = ++c;
  }
}

void PlacingObjectData::StopLoopSound() {
  AudioSource* source = myAudioSource.Get();
  // Null unless isLoopType was set when Start ran.
  if (!source) return;
  source->Stop();
  source->SetClip({});
}
