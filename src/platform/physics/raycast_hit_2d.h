#pragma once
// One hit of Physics2D::RaycastAll. The pointer is valid until the next frame's destroys.

#include "platform/math/vec.h"

class Collider2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;          // where the ray enters the collider; the origin for a collider containing it
  float distance = 0;  // world units from the origin
  float fraction = 0;  // distance / the ray's length (the clip length when unlimited)
  Transform* transform() const;
};
