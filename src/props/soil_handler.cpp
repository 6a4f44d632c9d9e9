/*
 * Takes a soil bed from empty to seeded to watered. The collision callback chooses PutSeed or
 * PourWater by the prop's tag and the bed's flags, and m_pouring admits one pour at a time. Each
 * routine raises its flag, soilOccupied or cultivatingSoil, only after its prop has reached its
 * place in the room, so a pour cut short leaves the bed in its earlier stage. Update then acts on
 * cultivatingSoil.
 */
#include "props/soil_handler.h"

#include <string>

#include "core/interactable.h"
#include "core/sound_manager.h"
#include "core/tag_names.h"
#include "platform/animation/animator.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collision_2d.h"
#include "platform/time/routine.h"
#include "platform/tween/tween_shortcuts.h"
#include "props/pour_sequence.h"
#include "shell/game_manager.h"

namespace {

// Where the pours take the bag, the bucket and the seed: over the bed (from its position), and
// the room's places for them afterwards (world units; the room that holds the bed matches them).
constexpr Vec3 kBagOverSoil{-0.9f, 2.4f, 0};
constexpr Vec3 kBucketOverSoil{-0.8f, 1.4f, 0};
constexpr Vec3 kSeedPlace{8.108f, -2.1f, 0};
constexpr Vec3 kBagPlace{6.75f, -1.8f, 0};
constexpr Vec3 kBucketPlace{6.56f, -3.5f, 0};
constexpr float kBagTilt = -130;    // degrees
constexpr float kBucketTilt = -45;  // degrees
constexpr float kSeedSeconds = 1;
constexpr int kBagOrderAfter = 16;  // the bag's own sprite, once dropped

// Child 0 of child 0 of child 0 of the bag, or null.
Transform* SeedOf(GameObject& bag) {
  Transform* t = bag.transform();
  // Stops at the first level without a child, so a bag with a shallower hierarchy gives null.
  for (int depth = 0; depth < 3 && t; ++depth) t = t->childCount() > 0 ? t->GetChild(0) : nullptr;
  return t;
}

}  // namespace

void SoilHandler::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("plant", plant);
  v("barImage", barImage);
  v("diffAmount", diffAmount);
  v("maxAmount", maxAmount);
  v("waterShowerSound", waterShowerSound);
  v("soilOccupied", soilOccupied);
  v("cultivatingSoil", cultivatingSoil);
  v("plantGrown", plantGrown);
  v("seed", seed);
  v("doOnce", doOnce);
  v("doOnce1", doOnce1);
  v("doOnce2", doOnce2);
  v("doOnce3", doOnce3);
  v("fillAmount", fillAmount);
}

void SoilHandler::Start() { fillAmount = 0; }

void SoilHandler::Update() {
  if (!cultivatingSoil || plantGrown) return;
  // Repeated every frame, so an animator switched off elsewhere comes back on at the next update.
  if (GameObject* p = plant.Get()) {
    if (Animator* animator = p->GetComponent<Animator>()) animator->SetEnabled(true);
  }
}

void SoilHandler::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject();
  if (!other) return;
  if (other->CompareTag(tags::SeedBag)) {
    Debug::Log("Collided With " + gameObject()->name);
    if (soilOccupied || m_pouring) return;
    m_pouring = other;
    StartCoroutine(PutSeed(Ref<GameObject>(other)));
  } else if (other->CompareTag(tags::WaterBucket)) {
    // Water is refused before a seed is in and after the bed has been watered.
    if (!soilOccupied || cultivatingSoil || m_pouring) return;
    m_pouring = other;
    StartCoroutine(PourWater(Ref<GameObject>(other)));
  }
}

Routine SoilHandler::PutSeed(Ref<GameObject> tmp) {
  PourSequence pour;
  // If the bag is already gone, the sequence stays empty, MoveTo ends at once and the test after
  // it stops the routine.
  if (GameObject* bag = tmp.Get()) pour.BeginFlight(*bag);
  const float seconds = GameManager::gameSpeed;
  // For a bed at (1, -2) the bag goes to (0.1, 0.4).
  co_await pour.MoveTo(transform()->position() + kBagOverSoil, seconds);
  if (!pour) co_return;
  SetChildColliderEnabled(*gameObject(), 0, true);
  co_await pour.TiltTo(kBagTilt, seconds);
  if (!pour) co_return;
  co_await WaitSeconds(1);
  if (!pour) co_return;
  // A bag without a seed object still completes the pour, and the bed counts as seeded.
  if (Transform* s = SeedOf(*pour.prop())) {
    // Detached first, because the seed's flight is not awaited and runs while the bag tilts back.
    s->SetParent(nullptr, true);
    DOMove(s, kSeedPlace, kSeedSeconds);
    seed = s->gameObject();
  }
  co_await pour.TiltTo(0, seconds);
  if (!pour) co_return;
  co_await pour.FlyTo(kBagPlace, seconds);
  if (!pour) co_return;
  // The bed's state is settled before the drop is resolved, as that may destroy the bag.
  soilOccupied = true;
  m_pouring = nullptr;
  SetChildColliderEnabled(*gameObject(), 0, false);
  pour.LandAndDrop(kBagOrderAfter);
}

Routine SoilHandler::PourWater(Ref<GameObject> tmp) {
  PourSequence pour;
  if (GameObject* bucket = tmp.Get()) pour.BeginFlight(*bucket);
  transform()->localScale = Vec3{1, 1, 1};
  const float seconds = GameManager::gameSpeed;
  co_await pour.MoveTo(transform()->position() + kBucketOverSoil, seconds);
  if (!pour) co_return;
  co_await pour.TiltTo(kBucketTilt, seconds);
  if (!pour) co_return;

  m_water.clear();
  pour.prop()->GetComponentsInChildren(m_water, true);
  for (ParticleSystem* water : m_water) water->Play();
  co_await WaitSeconds(1);
  if (SoundManager* sound = SoundManager::instance) sound->PlayLoop(waterShowerSound);
  co_await WaitSeconds(2);
  // Stopped before the test of the sequence, so a bucket that vanished while pouring does not
  // leave the sound looping.
  if (SoundManager* sound = SoundManager::instance) sound->StopLoop();
  if (!pour) co_return;
  // Gathered again, not reused: the list holds raw pointers, and three seconds of waiting have
  // passed since it was filled.
  m_water.clear();
  pour.prop()->GetComponentsInChildren(m_water, true);
  for (ParticleSystem* water : m_water) water->Stop();
  co_await WaitSeconds(1);
  if (!pour) co_return;

  co_await pour.TiltTo(0, seconds);
  if (!pour) co_return;
  co_await pour.MoveTo(kBucketPlace, seconds);
  if (!pour) co_return;
  cultivatingSoil = true;
  m_pouring = nullptr;
  if (GameObject* s = seed.Get()) Destroy(s);
  // No order is passed, so the bucket keeps its sprite's sorting order, while the bag gets a fixed
  // one.
  pour.LandAndDrop();
}
