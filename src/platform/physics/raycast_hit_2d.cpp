/*
 * Looks up the hit's transform through its collider, null without one.
 */
#include "platform/physics/raycast_hit_2d.h"

#include "platform/physics/collider_2d.h"

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
