#include "props/aquarium_handler.h"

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

constexpr Vec3 kOverTank{-0.9f, 2, 0};  // from the aquarium's position
constexpr Vec3 kBagPlace{6.75f, -1.8f, 0};
constexpr float kTilt = -180;         // degrees: upside down
constexpr float kFishWaterY = 1.25f;  // world y of the water the fish sinks to
constexpr float kFishSeconds = 1;
constexpr int kBagOrderAfter = 2;  // the bag's own sprite, once dropped

}  // namespace

void aquarium_handler::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(tags::FishBag)) return;
  Debug::Log("Collided With " + gameObject()->name);
  SetOwnColliderEnabled(gameObject(), false);
  StartCoroutine(PutSeed(Ref<GameObject>(other)));
}

Routine aquarium_handler::PutSeed(Ref<GameObject> tmp) {
  PourSequence pour;
  if (GameObject* bag = tmp.Get()) pour.BeginFlight(*bag);
  const float seconds = GameManager::gameSpeed;
  co_await pour.MoveTo(transform()->position() + kOverTank, seconds);
  if (!pour) co_return;
  co_await pour.TiltTo(kTilt, seconds);
  if (!pour) co_return;
  co_await WaitSeconds(1);
  if (!pour) co_return;

  Transform* bagT = pour.prop()->transform();
  Ref<Transform> fish = bagT->childCount() > 0 ? bagT->GetChild(0) : nullptr;
  Vec3 fishInBag;
  float fishAngleInBag = 0;
  if (Transform* f = fish.Get()) {
    fishInBag = f->localPosition;
    fishAngleInBag = f->localRotation;
    f->SetParent(nullptr, true);
    DOMoveY(f, kFishWaterY, kFishSeconds);
    DOScale(f, 0.0f, kFishSeconds);
  }
  co_await pour.TiltTo(0, seconds);
  if (!pour) co_return;
  co_await pour.FlyTo(kBagPlace, seconds);
  if (!pour) co_return;
  // Back in the bag where it was, still at scale 0: an empty bag, whose drop below places and
  // draws it with the bag. Its tweens ended with the flight; a last frame owed would move it out
  // of the bag again, so they end here.
  if (Transform* f = fish.Get()) {
    DOKill(f);
    f->localScale = Vec3{0, 0, 0};
    f->SetParent(pour.prop()->transform(), false);
    f->localPosition = fishInBag;
    f->localRotation = fishAngleInBag;
  }
  pour.LandAndDrop(kBagOrderAfter);
}
