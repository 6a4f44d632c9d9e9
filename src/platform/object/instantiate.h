#pragma once
// Copies of a template object: the whole subtree with every component and field value. References
// that point inside the copied subtree are remapped to the copies; references outside keep their
// targets. A copy with no parent goes to the current runtime's open scene (the original's own scene
// when no runtime is current).

#include "platform/math/vec.h"
#include "platform/object/game_object.h"

class GameObject;
class Transform;

// A root copy at the original's world position, rotation and scale, named "<name>(Clone)".
GameObject* Instantiate(GameObject* original);
// A copy under `parent` with the original's local position, rotation and scale.
GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays = false);
// A copy at a world position and rotation (degrees), under `parent` when given.
GameObject* Instantiate(GameObject* original, Vec3 position, float rotation, Transform* parent = nullptr);

template <class T>
T* Instantiate(T* originalComponent, Transform* parent = nullptr) {
  if (!originalComponent) return nullptr;
  GameObject* copy = parent ? Instantiate(originalComponent->gameObject(), parent) : Instantiate(originalComponent->gameObject());
  return copy ? copy->template GetComponent<T>() : nullptr;
}
