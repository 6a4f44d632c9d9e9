#include "ambient/lane_motion.h"

#include "platform/math/vec.h"
#include "platform/object/game_object.h"
#include "platform/object/instantiate.h"
#include "platform/object/transform.h"
#include "platform/random/random.h"

Spawned SpawnAtRandomHeight(const std::vector<Ref<GameObject>>& templates, float minY, float maxY) {
  const int index = Random::Range(0, static_cast<int>(templates.size()));
  const float y = Random::Range(minY, maxY);
  Spawned spawned;
  spawned.original = templates[static_cast<size_t>(index)].Get();
  if (spawned.original)
    spawned.copy = Instantiate(spawned.original, Vec3{spawned.original->transform()->position().x, y, 0}, 0);
  return spawned;
}

void MoveTowardsX(Transform* t, float x, float maxDistance) {
  const Vec3 at = t->position();
  const Vec3 to{x, at.y, 0};
  const Vec3 way = to - at;
  const float distance = way.Length();
  // The last step lands exactly on the destination, not a rounding error short of or past it, so
  // a car that has arrived stands still.
  t->SetPosition(distance <= maxDistance || distance == 0 ? to : at + way * (maxDistance / distance));
}
