#pragma once
// The ride of an animated skateboard. The skateboard's first child is the seat; the ride
// animation's events call CheckCharacter when the ride begins, so the rider cannot be dragged off
// mid-ride, and CheckCharacter1 when it ends, so it can again. The skateboard's own 2D collider
// takes touches only while this component is active.

#include "platform/object/component.h"
#include "platform/object/handle.h"

class Interactable;

class AnimationScript : public Component {
  PLAYHOUSE_COMPONENT(AnimationScript)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // With exactly one rider on the seat: it may not be dragged (CheckCharacter) or may again
  // (CheckCharacter1). Nothing with an empty seat, or with more than one object on it.
  void CheckCharacter();
  void CheckCharacter1();

  // Configured.
  Ref<GameObject> skateBoard;  // its first child is the seat

 private:
  void SetColliderEnabled(bool enabled);
  // The Interactable of the one object on the seat (a character's is its CharacterManager).
  Interactable* Rider() const;
};
