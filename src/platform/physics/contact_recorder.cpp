/*
 * Reduces Box2D's contacts between fixtures to one note per pair of colliders. Both callbacks map
 * the fixtures to their colliders, put the lower creation index first and look the pair up in one
 * sorted list. A begin either raises the count of a known pair or inserts the pair and appends a
 * PendingContact; an end lowers the count and erases the pair at zero.
 */
#include "platform/physics/contact_recorder.h"

#include <algorithm>
#include <utility>

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_units.h"
#include "platform/physics/shape_overlap.h"

// Gives the first entry not below the key, which is also where a new pair must be inserted. A
// result is no proof of a match: with (1,4) and (2,3) stored, asking for (2,1) gives (2,3), so
// callers compare both indexes.
std::vector<ContactRecorder::Touching>::iterator ContactRecorder::Find(uint64_t first, uint64_t second) {
  return std::lower_bound(m_touching.begin(), m_touching.end(), std::make_pair(first, second),
                          [](const Touching& t, const std::pair<uint64_t, uint64_t>& key) {
                            return t.first < key.first || (t.first == key.first && t.second < key.second);
                          });
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  const b2Fixture* fa = contact->GetFixtureA();
  const b2Fixture* fb = contact->GetFixtureB();
  Collider2D* ca = ColliderOf(fa);
  Collider2D* cb = ColliderOf(fb);
  if (!ca || !cb) return;
  if (cb->creationIndex() < ca->creationIndex()) {
    // The fixtures swap along with the colliders, so that fa stays a piece of ca.
    std::swap(ca, cb);
    std::swap(fa, fb);
  }
  const auto it = Find(ca->creationIndex(), cb->creationIndex());
  if (it != m_touching.end() && it->first == ca->creationIndex() && it->second == cb->creationIndex()) {
    ++it->contacts;  // another piece of a pair already touching
    return;
  }
  m_touching.insert(it, {ca->creationIndex(), cb->creationIndex(), 1});

  Vec2 point = OverlapCentre(*fa, *fb);
  // Box2D computes no manifold points for a sensor, so a trigger keeps the overlap centre.
  // Otherwise the points are averaged: (1,0) and (3,0) give (2,0).
  if (const int n = contact->GetManifold()->pointCount; n > 0) {
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    b2Vec2 sum{0, 0};
    for (int i = 0; i < n; ++i) sum += world.points[i];
    point = physics_units::FromBox2D((1.0f / static_cast<float>(n)) * sum);
  }
  m_out.push_back({Ref<Collider2D>(ca), Ref<Collider2D>(cb), point});
}

void ContactRecorder::EndContact(b2Contact* contact) {
  // Also called when a fixture is destroyed while touching: the counts stay balanced.
  const Collider2D* ca = ColliderOf(contact->GetFixtureA());
  const Collider2D* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb) return;
  const uint64_t first = std::min(ca->creationIndex(), cb->creationIndex());
  const uint64_t second = std::max(ca->creationIndex(), cb->creationIndex());
  const auto it = Find(first, second);
  if (it == m_touching.end() || it->first != first || it->second != second) return;
  // A collider touching through two pieces counts 2: the first end leaves 1 and the pair stays,
  // the second erases it, and the next begin is reported again.
  if (--it->contacts <= 0) m_touching.erase(it);
}
