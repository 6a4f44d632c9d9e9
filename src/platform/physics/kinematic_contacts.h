#pragma once
// Touching that Box2D 2.4 does not track: it makes no contact between two bodies of which neither
// is dynamic. A dragged prop (kinematic, or static and moved by setting its transform) must still
// report touching a resting receiver, so after every step the colliders that moved or were rebuilt
// are checked against the non-dynamic fixtures the broad phase finds near them. Pairs touching now
// are kept (by creation index, so the order is deterministic); each start of touching is reported
// once, and a pair that parts is forgotten, so touching again reports again.

#include <cstdint>
#include <vector>

#include "platform/object/handle.h"
#include "platform/physics/contact_recorder.h"

class b2World;
class Collider2D;

class KinematicContacts {
 public:
  // `changed`: the colliders rebuilt or on a body that moved since the last pass, in creation
  // order (the others cannot have started touching anything). Appends each new begin to `out`.
  void Update(b2World& world, const std::vector<Collider2D*>& changed, std::vector<PendingContact>& out);
  // Drops every pair of a collider that is being detached.
  void Forget(const Collider2D* collider);
  void Clear() { m_pairs.clear(); }
  size_t pairCount() const { return m_pairs.size(); }

 private:
  struct Pair {
    uint64_t first = 0, second = 0;  // creation indexes, first < second
    Ref<Collider2D> a, b;            // in that order
  };

  bool Contains(uint64_t first, uint64_t second) const;
  void Insert(const Pair& pair);

  std::vector<Pair> m_pairs;  // sorted by (first, second)
  std::vector<Collider2D*> m_found;
};
