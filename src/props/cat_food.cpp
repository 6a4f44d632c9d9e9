/*
 * Pours a bag of food into the bowl it touches. The collision handler accepts only an object with
 * the food tag, turns the bowl's collider off and starts the PutSeed routine. That routine awaits
 * one movement after another and quits after any of them once the pour no longer holds.
 */
#include "props/cat_food.h"

#include <string>

#include "core/tag_names.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collision_2d.h"
#include "platform/time/routine.h"
#include "platform/tween/tween_shortcuts.h"
#include "props/pour_sequence.h"
#include "shell/game_manager.h"

namespace {

constexpr Vec3 kOverBowl{0, 2, 0};  // from the bowl's position
constexpr Vec3 kBagPlace{6.75f, -1.8f, 0};
constexpr float kTilt = -180;        // degrees: upside down
constexpr float kFoodBowlY = 0.05f;  // world y the food ends at, in the bowl
constexpr float kFoodSeconds = 1;
constexpr int kBagOrderAfter = 2;  // the bag's own sprite, once dropped

}  // namespace

void cat_food::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(tags::CatFood)) return;
  Debug::Log("Collided With " + gameObject()->name);
  SetOwnColliderEnabled(gameObject(), false);
  StartCoroutine(PutSeed(Ref<GameObject>(other)));
}

Routine cat_food::PutSeed(Ref<GameObject> tmp) {
  PourSequence pour;
  if (GameObject* bag = tmp.Get()) pour.BeginFlight(*bag);
  // A duration, so a larger gameSpeed makes the bag slower.
  const float seconds = GameManager::gameSpeed;
  // A bowl at (1, -2, 0) brings the bag to (1, 0, 0).
  co_await pour.MoveTo(transform()->position() + kOverBowl, seconds);
  if (!pour) co_return;
  co_await pour.TiltTo(kTilt, seconds);
  if (!pour) co_return;
  co_await WaitSeconds(1);
  if (!pour) co_return;

  Transform* bagT = pour.prop()->transform();
  if (Transform* food = bagT->childCount() > 0 ? bagT->GetChild(0) : nullptr) {
    // Held by Ref because the food may be destroyed during the slide.
    const Ref<Transform> poured(food);
    co_await Until(DOMoveY(food, kFoodBowlY, kFoodSeconds));
    // Detached before the bag tilts back and flies off, which would carry a child along.
    if (Transform* f = poured.Get()) f->SetParent(nullptr, true);
  }
  if (!pour) co_return;
  co_await pour.TiltTo(0, seconds);
  if (!pour) co_return;
  co_await pour.FlyTo(kBagPlace, seconds);
  if (!pour) co_return;
  pour.LandAndDrop(kBagOrderAfter);
}
