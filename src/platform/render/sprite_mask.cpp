/*
 * Lays the sprite's rectangle around its pivot, sends the corners through the transform and boxes
 * the result.
 */
#include "platform/render/sprite_mask.h"

#include "platform/object/transform.h"

void SpriteMask::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("sprite", sprite);
}

bool SpriteMask::WorldBox(Bounds2D& out) const {
  const Sprite* s = sprite.get();
  if (!s || !s->image.isValid()) return false;
  const Vec2 size = s->worldSize();
  const Vec2 min{-s->pivot.x * size.x, -s->pivot.y * size.y};
  const Vec2 max = min + size;
  const Transform* t = transform();
  const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  const Vec2 first = t->TransformPoint(corners[0]).xy();
  // Starting from a real corner, not a default box, keeps the world origin from stretching the
  // result.
  out = {first, first};
  for (int i = 1; i < 4; ++i) out.Encapsulate(t->TransformPoint(corners[i]).xy());
  return true;
}
