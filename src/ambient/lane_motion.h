#pragma once
// What the car and the cloud spawners share: a copy of a random template at a random height, and
// the constant-speed drive of everything on the way towards the destination's x.

#include <vector>

#include "platform/object/handle.h"

class GameObject;
class Transform;

struct Spawned {
  GameObject* copy = nullptr;      // null when the drawn template no longer exists
  GameObject* original = nullptr;  // the template it was copied from
};

// A root copy of a template drawn uniformly from `templates` (not empty), at (the template's world
// x, a y drawn uniformly from [minY, maxY], 0) with no rotation; the index is drawn first, then the
// y. The copy is as active as its template: the caller activates it once it has set it up.
Spawned SpawnAtRandomHeight(const std::vector<Ref<GameObject>>& templates, float minY, float maxY);

// Moves `t` towards (x, its own y, 0) by at most `maxDistance` world units; once there it stays.
void MoveTowardsX(Transform* t, float x, float maxDistance);
