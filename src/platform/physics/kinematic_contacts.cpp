/*
 * Finds where colliders on non-dynamic bodies start to touch, by comparing the present overlaps
 * with a sorted list of known pairs. Update first prunes that list, then searches around each
 * changed collider and both records and reports the overlapping pairs it lacks. It reads the
 * rebuilt and moved flags of the colliders and bodies, so these may be reset only after it
 * returns.
 */
#include "platform/physics/kinematic_contacts.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/shape_overlap.h"

namespace {

bool IsDynamic(const PhysicsBody* body) { return body->body->GetType() == b2_dynamicBody; }

// Orders pairs by the first index, then the second: (1,9) comes before (2,3). Contains and Insert
// must both search with this order.
bool Before(uint64_t f1, uint64_t s1, uint64_t f2, uint64_t s2) { return f1 < f2 || (f1 == f2 && s1 < s2); }

// The non-dynamic colliders, other than `self` and those on its body, whose fixtures' boxes touch the box asked.
class NearbyColliders : public b2QueryCallback {
 public:
  NearbyColliders(const Collider2D* self, const b2Body* ownBody, std::vector<Collider2D*>& out)
      : m_self(self), m_ownBody(ownBody), m_out(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    const b2Body* body = fixture->GetBody();
    // A collider of several pieces is pushed once for each fixture reported; Update removes the
    // repeats.
    if (c && c != m_self && body != m_ownBody && body->GetType() != b2_dynamicBody) m_out.push_back(c);
    // Returning false would end the query at this fixture and lose the remaining neighbours.
    return true;
  }

 private:
  const Collider2D* m_self;
  const b2Body* m_ownBody;
  std::vector<Collider2D*>& m_out;
};

}  // namespace

void KinematicContacts::Update(b2World& world, const std::vector<Collider2D*>& changed,
                               std::vector<PendingContact>& out) {
  // Pairs with a dynamic body are Box2D's; pairs of two static solids report nothing.
  auto qualifies = [](const Collider2D& a, const Collider2D& b) {
    const b2BodyType ta = a.m_body->body->GetType(), tb = b.m_body->body->GetType();
    if (ta == b2_dynamicBody || tb == b2_dynamicBody) return false;
    return a.isTrigger || b.isTrigger || ta == b2_kinematicBody || tb == b2_kinematicBody;
  };
  auto hasChanged = [](const Collider2D& c) { return c.m_rebuilt || c.m_body->moved; };
  // The first pair of fixtures that overlap, or none.
  auto overlap = [](const Collider2D& a, const Collider2D& b, const b2Fixture** fa, const b2Fixture** fb) {
    // The outputs are written only on success, with fa from a and fb from b.
    for (const b2Fixture* x : a.m_fixtures)
      for (const b2Fixture* y : b.m_fixtures)
        if (FixturesOverlap(*x, *y)) {
          *fa = x;
          *fb = y;
          return true;
        }
    return false;
  };

  // Pairs that parted or no longer qualify are forgotten silently.
  size_t kept = 0;
  for (const Pair& pair : m_pairs) {
    const Collider2D* a = pair.a.Get();
    const Collider2D* b = pair.b.Get();
    // The Refs and bodies are tested first because qualifies and hasChanged read through them.
    bool keep = a && b && a->m_body && b->m_body && qualifies(*a, *b);
    const b2Fixture *fa = nullptr, *fb = nullptr;
    // When neither side changed, the earlier overlap still holds and the shape test is spared.
    if (keep && (hasChanged(*a) || hasChanged(*b))) keep = overlap(*a, *b, &fa, &fb);
    // Compacts in place: kept never runs ahead of the pair being read, so none is overwritten
    // unread and the list stays sorted for the binary searches.
    if (keep) m_pairs[kept++] = pair;
  }
  m_pairs.resize(kept);

  for (Collider2D* c : changed) {
    // Every collider in the list must still have a body, since hasChanged reads it before anything
    // else is checked.
    if (!hasChanged(*c) || IsDynamic(c->m_body) || c->m_fixtures.empty()) continue;
    m_found.clear();
    NearbyColliders query(c, c->m_body->body, m_found);
    // Fixtures are made from circles and polygons, which have a single child, so index 0 covers
    // the whole shape.
    for (const b2Fixture* f : c->m_fixtures) world.QueryAABB(&query, f->GetAABB(0));
    // Sorting brings repeats together for unique and makes the order of reports independent of the
    // order in which the broad phase finds fixtures.
    std::sort(m_found.begin(), m_found.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->creationIndex() < y->creationIndex(); });
    m_found.erase(std::unique(m_found.begin(), m_found.end()), m_found.end());
    for (Collider2D* other : m_found) {
      Collider2D* first = c->creationIndex() < other->creationIndex() ? c : other;
      Collider2D* second = first == c ? other : c;
      // If colliders 3 and 5 both changed, each finds the other. The search from 3 inserts (3,5),
      // and the search from 5 then stops here instead of reporting it twice.
      if (!qualifies(*first, *second) || Contains(first->creationIndex(), second->creationIndex())) continue;
      const b2Fixture *fa = nullptr, *fb = nullptr;
      if (!overlap(*first, *second, &fa, &fb)) continue;
      Insert({first->creationIndex(), second->creationIndex(), Ref<Collider2D>(first), Ref<Collider2D>(second)});
      out.push_back({Ref<Collider2D>(first), Ref<Collider2D>(second), OverlapCentre(*fa, *fb)});
    }
  }
}

void KinematicContacts::Forget(const Collider2D* collider) {
  const uint64_t id = collider->creationIndex();
  // The collider may stand on either side of a pair, so the whole list is scanned; erasing keeps
  // the rest in order.
  std::erase_if(m_pairs, [id](const Pair& p) { return p.first == id || p.second == id; });
}

bool KinematicContacts::Contains(uint64_t first, uint64_t second) const {
  // The empty Refs only fill out the search key; the comparison reads the two indexes alone.
  const auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), Pair{first, second, {}, {}},
                                   [](const Pair& x, const Pair& y) { return Before(x.first, x.second, y.first, y.second); });
  return it != m_pairs.end() && it->first == first && it->second == second;
}

// The pair must not be in the list yet: nothing here rejects a duplicate.
void KinematicContacts::Insert(const Pair& pair) {
  const auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), pair,
                                   [](const Pair& x, const Pair& y) { return Before(x.first, x.second, y.first, y.second); });
  m_pairs.insert(it, pair);
}
