/*
 * Runs a spawn cycle on one flag: when a cloud is due, Update lowers the flag, copies a template
 * and starts a coroutine that raises it again after a random wait. The same Update then moves the
 * listed clouds towards the x of `box`, a newly made one included.
 */
#include "ambient/cloud_animation.h"

#include "ambient/lane_motion.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

void CloudAnimation::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("clouds", clouds);
  v("cloudsToInstantiate", cloudsToInstantiate);
  v("maxDelay", maxDelay);
  v("minDelay", minDelay);
  v("maxY", maxY);
  v("minY", minY);
  v("box", box);
  v("speed", speed);
  v("instantiateCloud", instantiateCloud);
}

void CloudAnimation::Start() { instantiateCloud = true; }

void CloudAnimation::Update() {
  // With no templates the spawner stays due and creates nothing.
  if (instantiateCloud && !cloudsToInstantiate.empty()) {
    // Lowered before the wait starts, so the frames in between start no second coroutine. A draw
    // that yields no copy still waits a full interval.
    instantiateCloud = false;
    CreateCloud();
    StartCoroutine(AddNextCloud());
  }

  const GameObject* destination = box.Get();
  if (!destination) return;
  const float x = destination->transform()->position().x;
  // Scaled by frame time: speed 2 over a 0.02 s frame gives 0.04 world units.
  const float step = speed * Time::deltaTime();
  for (const Ref<GameObject>& entry : clouds)
    if (GameObject* cloud = entry.Get()) MoveTowardsX(cloud->transform(), x, step);  // skips one destroyed elsewhere
}

void CloudAnimation::CreateCloud() {
  // A cloud keeps the copy's default name, "<template>(Clone)".
  const Spawned spawned = SpawnAtRandomHeight(cloudsToInstantiate, minY, maxY);
  if (!spawned.copy) return;
  clouds.emplace_back(spawned.copy);
  spawned.copy->SetActive(true);
}

Routine CloudAnimation::AddNextCloud() {
  co_await WaitSeconds(Random::Range(minDelay, maxDelay));
  instantiateCloud = true;
}
