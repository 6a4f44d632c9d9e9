/*
 * Both lookups go through the collider Ref at each call, so they turn null once that collider is
 * destroyed.
 */
#include "platform/physics/collision_2d.h"

#include "platform/physics/collider_2d.h"

GameObject* Collision2D::gameObject() const {
  const Collider2D* c = collider.Get();
  return c ? c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
  const Collider2D* c = collider.Get();
  return c ? c->transform() : nullptr;
}
