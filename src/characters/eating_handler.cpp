#include "characters/eating_handler.h"

#include <algorithm>
#include <string_view>

#include "characters/is_glass_check.h"
#include "core/interactable.h"
#include "core/placing_object_data.h"
#include "core/sound_manager.h"
#include "core/tag_names.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/routine.h"
#include "platform/tween/tween_shortcuts.h"
#include "shell/game_manager.h"

namespace {

// The drink containers the handler knows by their object's name, spelled as the content spells them.
constexpr std::string_view kCup = "Cup";                  // its first child is the drink inside
constexpr std::string_view kCone = "Cone ";               // the trailing space is the content's
constexpr std::string_view kConeKeeps = "ice cream (1)";  // the cone's part that stays as it is
constexpr std::string_view kGlass = "glass";              // its first child is the content
constexpr std::string_view kGlassKeeps = "Front";         // the glass's part that stays as it is

constexpr float kDrainSeconds = 1;
constexpr Vec2 kEatenConeSize{0.8f, 0};
// An empty drink given back falls to the ground below in this time (Interactable::DetectNearestGround).
constexpr float kFallSeconds = 0.5f;

void SetDrawnSize(Transform* part, Vec2 size) {
  if (auto* sprite = part->gameObject()->GetComponent<SpriteRenderer>()) sprite->size = size;
}

}  // namespace

void EatingHandler::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("mouthNotEating", mouthNotEating);
  v("mouthEating", mouthEating);
  v("eatingSound", eatingSound);
  v("drinkingSound", drinkingSound);
}

void EatingHandler::OnEnable() {
  if (auto* area = GetComponent<PlacingObjectData>()) area->OnObjectPlaced.Add(this, &EatingHandler::OnObjectPlaced);
  // Meals whose routines ended with this object's activity end now: at the next frame, not in the
  // middle of the activation that brought the handler back.
  for (Meal& meal : m_meals) {
    if (!meal.cutShort) continue;
    meal.cutShort = false;
    meal.routine = StartCoroutine(MealTime(meal.id, 0));
  }
}

void EatingHandler::OnDisable() {
  if (auto* area = GetComponent<PlacingObjectData>()) area->OnObjectPlaced.Remove(this, &EatingHandler::OnObjectPlaced);
  // Going inactive ends the routines anyway; a disabled handler on an active object stops its
  // meals likewise, so both come back the same way.
  for (Meal& meal : m_meals) {
    StopCoroutine(meal.routine);
    meal.cutShort = true;
  }
}

void EatingHandler::OnObjectPlaced(Transform* point) {
  if (!point || point->childCount() == 0) return;
  GameObject* object = point->GetChild(0)->gameObject();
  Interactable* food = object->GetComponent<Interactable>();
  if (!food) return;
  const bool liquid = object->CompareTag(tags::Liquid);
  IsGlassCheck* full = object->GetComponent<IsGlassCheck>();
  // A drink that cannot say whether it is full is left alone, before the mouth opens for it.
  if (liquid && !full) return;

  // The same object placed again while its last meal runs (taken out and put back): that meal is over.
  std::erase_if(m_meals, [&](const Meal& meal) {
    if (meal.food.Get() != food) return false;
    StopCoroutine(meal.routine);
    return true;
  });

  SetMouthOpen(true);

  if (liquid && !full->isCheckGlass) {
    object->transform()->SetParent(nullptr, true);
    food->DetectNearestGround(false);
    BeginMeal(MealKind::Refused, *food, *point, Tween{}, kFallSeconds);
    return;
  }

  if (liquid) {
    EmptyDrink(*object);
    if (SoundManager::instance) SoundManager::instance->PlayEffect(drinkingSound);
  } else if (SoundManager::instance) {
    SoundManager::instance->PlayEffect(eatingSound);
  }
  const float seconds = GameManager::gameSpeed;
  BeginMeal(liquid ? MealKind::Drink : MealKind::Solid, *food, *point, DOScale(object->transform(), 0.0f, seconds),
            seconds);
}

void EatingHandler::EmptyDrink(GameObject& drink) {
  Transform* t = drink.transform();
  IsGlassCheck* full = drink.GetComponent<IsGlassCheck>();
  if (drink.name == kCup) {
    if (t->childCount() > 0) DOScaleY(t->GetChild(0), 0, kDrainSeconds);
    full->isCheckGlass = false;
  } else if (drink.name == kCone) {
    for (Transform* part : t->children())
      if (part->gameObject()->name != kConeKeeps) SetDrawnSize(part, kEatenConeSize);
    full->isCheckGlass = false;
  } else if (drink.name == kGlass) {
    for (Transform* part : t->children()) {
      if (part->gameObject()->name == kGlassKeeps) continue;
      if (auto* sprite = part->gameObject()->GetComponent<SpriteRenderer>()) sprite->size = Vec2{sprite->size.x, 0};
    }
    full->isCheckGlass = false;
    if (t->childCount() > 0) DOScale(t->GetChild(0), 0.0f, kDrainSeconds);
  }
}

void EatingHandler::BeginMeal(MealKind kind, Interactable& food, Transform& point, Tween shrink, float seconds) {
  Meal meal;
  meal.id = ++m_lastMealId;
  meal.kind = kind;
  meal.food = &food;
  meal.point = &point;
  meal.shrink = shrink;
  m_meals.push_back(meal);
  // Started after the meal is listed: a routine that is due at once finds it.
  const RoutineId routine = StartCoroutine(MealTime(meal.id, seconds));
  for (Meal& listed : m_meals)
    if (listed.id == meal.id) listed.routine = routine;
}

Routine EatingHandler::MealTime(uint32_t id, float seconds) {
  co_await WaitSeconds(seconds);
  FinishMeal(id);
}

void EatingHandler::FinishMeal(uint32_t id) {
  const auto it = std::find_if(m_meals.begin(), m_meals.end(), [id](const Meal& meal) { return meal.id == id; });
  if (it == m_meals.end()) return;
  Meal meal = *it;
  m_meals.erase(it);

  // The shrink may still owe its last frame; ended here, it cannot undo the reset below.
  meal.shrink.Kill();
  if (m_meals.empty()) SetMouthOpen(false);
  if (meal.kind == MealKind::Refused) return;

  Interactable* food = meal.food.Get();
  Transform* point = meal.point.Get();
  // Taken out of the mouth meanwhile: the player has it, nothing is eaten.
  if (!food || !point || food->transform()->parent() != point) return;
  food->ResetMe();
  if (meal.kind == MealKind::Solid) {
    GameObject* object = food->gameObject();
    // Whatever the reset started (a drop from a full starting area) ends with the food.
    DOKill(object);
    object->SetActive(false);
    object->transform()->SetParent(nullptr, true);
  }
}

void EatingHandler::SetMouthOpen(bool open) {
  if (GameObject* eating = mouthEating.Get()) eating->SetActive(open);
  if (GameObject* closed = mouthNotEating.Get()) closed->SetActive(!open);
}
