#pragma once
// Box2D's contact callbacks for the physics world. They run inside b2World::Step, where nothing may
// be created or destroyed, so the recorder only notes when two colliders begin to touch; the
// physics world delivers the notes to components after the step. A collider of several convex
// pieces touches through several Box2D contacts: they are counted per pair of colliders, so only
// the first begins the touching.

#include <cstdint>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "platform/math/vec.h"
#include "platform/object/handle.h"

class Collider2D;

// One begin of touching; `a` is the collider created first.
struct PendingContact {
  Ref<Collider2D> a;
  Ref<Collider2D> b;
  Vec2 point;  // world units
};

class ContactRecorder : public b2ContactListener {
 public:
  explicit ContactRecorder(std::vector<PendingContact>& out) : m_out(out) {}

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

 private:
  struct Touching {
    uint64_t first = 0, second = 0;  // creation indexes, first < second
    int contacts = 0;                // Box2D contacts between their pieces that touch now
  };
  std::vector<Touching>::iterator Find(uint64_t first, uint64_t second);

  std::vector<PendingContact>& m_out;
  std::vector<Touching> m_touching;  // sorted by (first, second)
};
