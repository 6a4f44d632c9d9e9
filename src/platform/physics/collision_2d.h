#pragma once
// What OnCollisionEnter2D receives: seen from the object being told, `collider` is the other
// object's collider and `otherCollider` its own, as in the engines we imitate. Valid for the call;
// the Refs read as missing if a collider is destroyed afterwards.

#include "platform/math/vec.h"
#include "platform/object/handle.h"

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct Collision2D {
  Ref<Collider2D> collider;       // the other object's collider
  Ref<Collider2D> otherCollider;  // this object's collider
  Ref<Rigidbody2D> rigidbody;     // the rigid body attached to `collider`, if any
  GameObject* gameObject() const; // the other object
  Transform* transform() const;   // the other object's transform
  Vec2 point;                     // a world point where the two touch (world units)
};
