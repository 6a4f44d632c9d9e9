#pragma once
// A character's mouth: it eats and drinks what snaps into the placement area on its own object.
// When food or a drink arrives at a point, the mouth opens and the food shrinks away in
// GameManager::gameSpeed seconds; then the mouth closes. Solid food is gone for good; a full cup,
// ice-cream cone or glass ("liquid") is emptied, heard drinking, and goes back to where it started
// keeping its empty look; an empty one given again drops to the ground below, and the mouth closes
// once it has fallen.
//
// Each meal is a timed routine of this handler. The meal ends with the object it began with, and
// only while that object still sits in its point (the player may take it out of the mouth first).
// A meal cut short by the handler's object going inactive ends as soon as it is active again, so no
// food stays shrunk in the mouth and no mouth stays open.

#include <cstdint>
#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/tween/tween.h"

class GameObject;
class Interactable;
class Routine;
class Transform;

class EatingHandler : public Component {
  PLAYHOUSE_COMPONENT(EatingHandler)

 public:
  void Fields(FieldVisitor& v) override;
  // Listens to the area's placed event while active.
  void OnEnable() override;
  void OnDisable() override;

  // The area's placed event: `point` holds the object just placed as its first child.
  void OnObjectPlaced(Transform* point);

  // Configured.
  Ref<GameObject> mouthNotEating;     // the closed mouth; optional
  Ref<GameObject> mouthEating;        // the open, chewing mouth; optional
  AssetRef<AudioClip> eatingSound;    // solid food
  AssetRef<AudioClip> drinkingSound;  // a full drink emptied

 private:
  enum class MealKind : uint8_t { Solid, Drink, Refused };  // Refused: an empty drink, falling
  struct Meal {
    uint32_t id = 0;
    MealKind kind = MealKind::Solid;
    Ref<Interactable> food;
    Ref<Transform> point;
    Tween shrink;
    RoutineId routine;
    bool cutShort = false;  // its routine ended with the handler's activity: owed on the next OnEnable
  };

  // Waits `seconds` of game time, then ends the meal.
  Routine MealTime(uint32_t id, float seconds);
  void BeginMeal(MealKind kind, Interactable& food, Transform& point, Tween shrink, float seconds);
  void FinishMeal(uint32_t id);
  // The drink inside a full "Cup", "Cone " or "glass" drains away; other names keep their look.
  void EmptyDrink(GameObject& drink);
  void SetMouthOpen(bool open);

  std::vector<Meal> m_meals;
  uint32_t m_lastMealId = 0;
};
