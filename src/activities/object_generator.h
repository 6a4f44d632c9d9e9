#pragma once
// A prop that hands out objects from a fixed pool when tapped (a food counter, a coffee machine's
// button): each tap takes the next pool object from wherever it is and puts it at a set point, or
// right under the finger already picked up, and the generator cannot be tapped again for 0.5 s. At
// the end of the pool it starts over, or (not infinite) releases its own extra children one by one.
// Started and stopped by the item mover.

#include <vector>

#include "core/activity.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/handle.h"

class ParticleSystem;

class ObjectGenerator : public Activity {
  PLAYHOUSE_COMPONENT(ObjectGenerator)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  // Every pool object becomes not draggable and, with isObjectToHideAutoAtStart, inactive.
  void Start() override;

  // Hands out the next object. Does nothing while disabled; while something is carried it only
  // holds the camera.
  void StartActivity() override;
  // Releases the camera lock unless "CharacterMode" is set.
  void StopActivity() override;
  // Run by name 0.5 s after each hand-out: the generator may be tapped again, unless it belongs to
  // an "AllFoods" group (the group stays untappable).
  void ResetObject();

  // Configured.
  std::vector<Ref<GameObject>> arrayOfObjectsHolding;  // the pool, in order; each an Interactable
  bool isObjectToHideAutoAtStart = false;
  int currentIndexToActive = 0;        // the next pool object
  Ref<Transform> instantiationPoint;   // where an object goes when it is not picked up at once
  bool isGenerateInfinite = true;      // false: past the pool, release the generator's children
  bool isObjectPickWhenClick = false;  // the object goes straight into the finger
  AssetRef<AudioClip> tappingSound;    // with PS, on every tap
  Ref<ParticleSystem> PS;

 private:
  // Past the end of a finite pool: the generator's second child leaves it, ready to be dragged.
  void ReleaseNextChild();
  void HandOut(GameObject& object);
  // The rest of a tap in an "AllFoods" group: the whole group goes untappable and the group's
  // surroundings change (a button to leave, the plate back in its place).
  void CloseFoodGroup(Transform& group);
  bool InFoodGroup() const;
  void SetOwnColliderEnabled(bool enabled);
};
