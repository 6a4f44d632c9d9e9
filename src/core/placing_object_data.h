#pragma once
// A placement area: a plate, a shelf, a basket, a bed, a hand. A scene object with a 2D collider
// (made a trigger) and this component. It may have points, child objects that each hold one
// placed object as their child; it decides the drawing order of the objects placed in it, which
// sound they make and which animation they play, and raises OnObjectPlaced when an object has
// arrived at one of its points. Which areas an object accepts is the object's own list
// (Interactable::arrayOfAreasToCollideWith).

#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/handle.h"

class AudioSource;
class Collider2D;
class SpriteRenderer;
class Transform;

class PlacingObjectData : public Component {
  PLAYHOUSE_COMPONENT(PlacingObjectData)

 public:
  using ObjectPlacedTo = Event<Transform*>;  // the point the object arrived at

  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void OnEnable() override;
  void Start() override;

  // The order in layer placed objects are drawn from: one above objectForReference_SP unless
  // isManualMode (then as configured). Reading it refreshes sortingOrderOfPlacingObject.
  int getSortingOrderToPlace();
  // The sorting layer of placed objects: objectForReference_SP's unless isManualMode.
  const std::string& getSortingLayerNameToPlace();
  // Logs "placed" and raises OnObjectPlaced, only when something listens.
  void PlayObjectPlacedEvent(Transform* pointObject);
  // Renumbers the interactables in the area by height, the highest keeping its orders.
  void SortItemsAccordingToPlacingObject();
  void StopLoopSound();

  // Configured.
  bool isTouchedObjectReset = false;
  bool sortObjectAccordingToPlace = false;
  bool isToUseWorldSpace = false;
  bool isManualMode = false;
  Ref<SpriteRenderer> objectForReference_SP;
  int sortingOrderOfPlacingObject = 0;
  Ref<GameObject> character;  // for a hand's area: the character owning it
  std::string sortingLayerNameOfPlacingObject;
  bool isAutoGet = false;
  std::vector<Ref<Transform>> arrayOfPoints;
  AssetRef<AnimationClip> clipToPlay;
  std::vector<AssetRef<AudioClip>> arrayOfObjectPlacedSounds;
  bool isLoopType = false;
  float ClipVolume = 0.5f;

  ObjectPlacedTo OnObjectPlaced;
  Ref<AudioSource> myAudioSource;  // added on Start when isLoopType
  Ref<Collider2D> myCollider2D;    // looked up on Start
};
