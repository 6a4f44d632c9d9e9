#include "ambient/car_spawner_script.h"

#include "ambient/lane_motion.h"
#include "core/tag_names.h"
#include "platform/audio/audio_source.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "shell/game_manager.h"

void CarSpawnerScript::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("car", car);
  v("carsToInstantiate", carsToInstantiate);
  v("maxDelay", maxDelay);
  v("minDelay", minDelay);
  v("maxY", maxY);
  v("minY", minY);
  v("box", box);
  v("speed", speed);
  v("tyreSpeed", tyreSpeed);
  v("instantiateCar", instantiateCar);
}

void CarSpawnerScript::Start() { instantiateCar = true; }

void CarSpawnerScript::Update() {
  // With no templates the spawner stays due and creates nothing.
  if (instantiateCar && !carsToInstantiate.empty()) {
    instantiateCar = false;
    CreateCar();
    StartCoroutine(SpawnOneCar());
  }

  const GameObject* destination = box.Get();
  const float step = speed * Time::deltaTime();
  for (const Ref<GameObject>& entry : car) {
    GameObject* one = entry.Get();
    if (!one) continue;  // destroyed by something other than the road's end
    // Re-applied every frame, so a bump never slows a tyre for good.
    for (Transform* child : one->transform()->children()) {
      if (!child->gameObject()->CompareTag(tags::Tyre)) continue;
      if (auto* body = child->gameObject()->GetComponent<Rigidbody2D>()) body->angularVelocity = tyreSpeed;
    }
    if (destination) MoveTowardsX(one->transform(), destination->transform()->position().x, step);
  }
}

void CarSpawnerScript::CreateCar() {
  const Spawned spawned = SpawnAtRandomHeight(carsToInstantiate, minY, maxY);
  GameObject* copy = spawned.copy;
  if (!copy) return;
  car.emplace_back(copy);
  copy->name = spawned.original->name;
  // The volume is decided once, here: switching sound off later leaves the cars already on the road
  // as they are. It is set before the copy wakes, so an engine that plays on waking never starts
  // at the template's volume.
  AudioSource* engine = copy->GetComponent<AudioSource>();
  if (engine) engine->SetVolume(GameManager::soundState ? 1.0f : 0.0f);
  copy->SetActive(true);
  if (engine) engine->Play();
}

Routine CarSpawnerScript::SpawnOneCar() {
  co_await WaitSeconds(Random::Range(minDelay, maxDelay));
  instantiateCar = true;
}
