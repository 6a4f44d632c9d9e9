#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/physics/call_components.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_units.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/shape_overlap.h"
#include "platform/world/world.h"

namespace pu = physics_units;

namespace {

// Box2D asserts on a non-finite number, and squares of huge ones overflow inside it (areas,
// inertia, contact distances), so nothing larger than this, in metres, is handed to it: a room is
// about ten. Content is refused far below this when it loads; this guards what code computes.
constexpr float kLargestMetres = 1e6f;
bool Sane(float x) { return std::isfinite(x) && std::fabs(x) <= kLargestMetres; }
bool Sane(b2Vec2 v) { return Sane(v.x) && Sane(v.y); }
bool Sane(Vec2 v) { return Sane(pu::ToBox2D(v)); }
// Degrees as Box2D takes them: a huge finite angle is brought into one turn (its radians would
// overflow Box2D's sweep), a non-finite one cannot be.
bool SaneAngle(float degrees, float& radians) {
  if (!std::isfinite(degrees)) return false;
  radians = pu::AngleToBox2D(std::fabs(degrees) > 36000.0f ? std::remainder(degrees, 360.0f) : degrees);
  return true;
}

// Components that are enabled and active but not yet taken by a physics world (none exists yet,
// or its next sync takes them), and the live physics worlds. Never freed: components may outlive
// any static destructor order.
struct Directory {
  std::vector<Collider2D*> waitingColliders;
  std::vector<Rigidbody2D*> waitingBodies;
  std::vector<PhysicsWorld*> worlds;
  int enabledRigidbodies = 0;
  uint64_t rigidbodyChanges = 0;  // enables and disables so far: a collider's body may have changed
};

Directory& Dir() {
  static Directory* directory = new Directory;
  return *directory;
}

bool ByCreation(const Collider2D* a, const Collider2D* b) { return a->creationIndex() < b->creationIndex(); }

// Whether the bits of the floats at `a` and at `b` differ (one float, or two: a Vec2): one integer
// compare where comparing floats takes a branch for NaN each. Read this way a NaN kept as it was
// is unchanged, and -0 after 0 is a change: neither changes what a sync does, since the sync
// itself compares as floats.
template <class Bits>
bool BitsDiffer(const void* a, const void* b) {
  Bits x, y;
  std::memcpy(&x, a, sizeof(Bits));
  std::memcpy(&y, b, sizeof(Bits));
  return x != y;
}

void SortUnique(std::vector<Collider2D*>& colliders) {
  std::sort(colliders.begin(), colliders.end(), ByCreation);
  colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

// Hit by a query: on a layer of the mask, and enabled in an active object (an attached collider
// is, except while its object is in the middle of being switched off).
bool Selectable(const Collider2D* c, int layerMask) {
  if (!c || !c->isActiveAndEnabled()) return false;
  const int layer = c->gameObject()->layer;
  if (layer < 0 || layer > 31) return layerMask == -1;
  return (static_cast<uint32_t>(layerMask) & (1u << layer)) != 0;
}

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_staticBody;
}

class PointQuery : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, int layerMask, std::vector<Collider2D*>& out) : m_point(point), m_mask(layerMask), m_out(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (Selectable(c, m_mask) && fixture->TestPoint(m_point)) m_out.push_back(c);
    return true;
  }

 private:
  b2Vec2 m_point;
  int m_mask;
  std::vector<Collider2D*>& m_out;
};

class CircleQuery : public b2QueryCallback {
 public:
  CircleQuery(b2Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& out) : m_mask(layerMask), m_out(out) {
    m_circle.m_p = center;
    m_circle.m_radius = radius;
    m_place.SetIdentity();
  }
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (Selectable(c, m_mask) && ShapesOverlap(m_circle, m_place, *fixture->GetShape(), fixture->GetBody()->GetTransform()))
      m_out.push_back(c);
    return true;
  }

 private:
  b2CircleShape m_circle;
  b2Transform m_place;
  int m_mask;
  std::vector<Collider2D*>& m_out;
};

template <class Hit>
class RayQuery : public b2RayCastCallback {
 public:
  RayQuery(int layerMask, std::vector<Hit>& out) : m_mask(layerMask), m_out(out) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
    Collider2D* c = ColliderOf(fixture);
    if (Selectable(c, m_mask)) m_out.push_back({c, pu::FromBox2D(point), fraction});
    return 1;  // go on without shortening the ray: every hit is wanted
  }

 private:
  int m_mask;
  std::vector<Hit>& m_out;
};

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : m_world(world), m_box2d(std::make_unique<b2World>(pu::ToBox2D({0, kGravityY}))), m_press(world, *this) {
  m_box2d->SetContactListener(&m_recorder);
  // No sleeping: a body teleported by its transform against a sleeping one wakes neither, and
  // Box2D updates no contact between sleeping bodies. The game has few dynamic bodies.
  m_box2d->SetAllowSleeping(false);
  // Nothing here applies forces (gravity goes straight into velocities), so Box2D's pass clearing
  // them over every body after each step would only cost.
  m_box2d->SetAutoClearForces(false);
  Dir().worlds.push_back(this);
  m_world.AddInputSystem(&m_press);
}

PhysicsWorld::~PhysicsWorld() {
  m_world.RemoveInputSystem(&m_press);
  Directory& dir = Dir();
  // The components stay enabled: they wait for the next physics world. Box2D frees the bodies.
  for (Collider2D* c : m_colliders) {
    c->m_world = nullptr;
    c->m_body = nullptr;
    c->m_fixtures.clear();
    dir.waitingColliders.push_back(c);
  }
  for (const auto& b : m_bodies) {
    if (Rigidbody2D* rb = b->rigidbody) {
      rb->m_world = nullptr;
      rb->m_body = nullptr;
      dir.waitingBodies.push_back(rb);
    }
  }
  std::erase(dir.worlds, this);
}

PhysicsWorld* PhysicsWorld::Current() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  const std::vector<PhysicsWorld*>& worlds = Dir().worlds;
  for (size_t i = worlds.size(); i-- > 0;)
    if (&worlds[i]->m_world == world) return worlds[i];
  return nullptr;
}

void PhysicsWorld::Enlist(Collider2D* collider) {
  if (collider->m_world) return;
  std::vector<Collider2D*>& waiting = Dir().waitingColliders;
  if (std::find(waiting.begin(), waiting.end(), collider) == waiting.end()) waiting.push_back(collider);
}

void PhysicsWorld::Delist(Collider2D* collider) {
  if (collider->m_world)
    collider->m_world->Detach(collider);
  else
    std::erase(Dir().waitingColliders, collider);
}

void PhysicsWorld::Enlist(Rigidbody2D* body) {
  Directory& dir = Dir();
  if (body->m_world || std::find(dir.waitingBodies.begin(), dir.waitingBodies.end(), body) != dir.waitingBodies.end())
    return;
  dir.waitingBodies.push_back(body);
  ++dir.enabledRigidbodies;
  ++dir.rigidbodyChanges;
}

void PhysicsWorld::Delist(Rigidbody2D* body) {
  Directory& dir = Dir();
  if (body->m_world) {
    body->m_world->Detach(body);
    --dir.enabledRigidbodies;
    ++dir.rigidbodyChanges;
  } else if (std::erase(dir.waitingBodies, body) > 0) {
    --dir.enabledRigidbodies;
    ++dir.rigidbodyChanges;
  }
}

bool PhysicsWorld::Owns(const GameObject* object) const {
  const Scene* scene = object->scene();
  return scene && (scene == &m_world.activeScene() || scene == &m_world.persistentScene());
}

void PhysicsWorld::AttachWaiting() {
  Directory& dir = Dir();
  size_t kept = 0;
  for (size_t i = 0; i < dir.waitingBodies.size(); ++i) {
    Rigidbody2D* rb = dir.waitingBodies[i];
    if (Owns(rb->gameObject()))
      Attach(rb);
    else
      dir.waitingBodies[kept++] = rb;
  }
  dir.waitingBodies.resize(kept);
  kept = 0;
  for (size_t i = 0; i < dir.waitingColliders.size(); ++i) {
    Collider2D* c = dir.waitingColliders[i];
    if (Owns(c->gameObject()))
      Attach(c);
    else
      dir.waitingColliders[kept++] = c;
  }
  dir.waitingColliders.resize(kept);
}

PhysicsBody* PhysicsWorld::BodyFor(GameObject* object) {
  // A body follows the object's transform if a component of the object already uses it (a collider
  // of a child may use its ancestor's body instead).
  for (const auto& component : object->components()) {
    if (auto* c = ComponentCast<Collider2D>(component.get()); c && c->m_world == this && c->m_body->object == object)
      return c->m_body;
    if (auto* rb = ComponentCast<Rigidbody2D>(component.get()); rb && rb->m_world == this) return rb->m_body;
  }
  auto record = std::make_unique<PhysicsBody>();
  PhysicsBody* b = record.get();
  const Transform* t = object->transform();
  b->object = object;
  b2BodyDef def;
  def.type = b2_staticBody;
  float radians = 0;
  if (Sane(t->position().xy()) && SaneAngle(t->rotation(), radians)) {
    b->position = t->position().xy();
    b->rotation = t->rotation();
    def.position = pu::ToBox2D(b->position);
    def.angle = radians;
  }  // else made at the origin, and the first sync says why it stays there
  def.userData.pointer = reinterpret_cast<uintptr_t>(b);
  b->body = m_box2d->CreateBody(&def);
  b->simPosition = b->body->GetPosition();
  b->simAngle = b->body->GetAngle();
  b->sequence = m_nextSequence++;
  m_bodies.push_back(std::move(record));
  MarkMassDirty(*b);
  MarkMoved(*b);
  m_watchedStale = true;
  return b;
}

// The object whose body holds the collider's fixtures: that of the nearest enabled Rigidbody2D on
// it or above, else its own.
static GameObject* OwnerOf(const Collider2D& collider, int enabledRigidbodies) {
  GameObject* own = collider.gameObject();
  if (enabledRigidbodies == 0) return own;
  Rigidbody2D* rb = FindAttachedRigidbody(own);
  return rb ? rb->gameObject() : own;
}

void PhysicsWorld::Attach(Collider2D* collider) {
  PhysicsBody* b = BodyFor(OwnerOf(*collider, Dir().enabledRigidbodies));
  collider->m_world = this;
  collider->m_body = b;
  collider->m_needsBuild = true;
  b->colliders.push_back(collider);
  m_colliders.insert(std::upper_bound(m_colliders.begin(), m_colliders.end(), collider, ByCreation), collider);
  m_watchedStale = true;
}

void PhysicsWorld::Attach(Rigidbody2D* rigidbody) {
  PhysicsBody* b = BodyFor(rigidbody->gameObject());
  rigidbody->m_world = this;
  rigidbody->m_body = b;
  b->rigidbody = rigidbody;
  m_rigidBodies.insert(std::upper_bound(m_rigidBodies.begin(), m_rigidBodies.end(), b,
                                        [](const PhysicsBody* x, const PhysicsBody* y) { return x->sequence < y->sequence; }),
                       b);
  MarkMassDirty(*b);
  m_watchedStale = true;
}

void PhysicsWorld::Detach(Collider2D* collider) {
  PhysicsBody* b = collider->m_body;
  m_kinematic.Forget(collider);
  DropFixtures(*collider);
  const auto at = std::lower_bound(m_colliders.begin(), m_colliders.end(), collider, ByCreation);
  if (at != m_colliders.end() && *at == collider) m_colliders.erase(at);
  collider->m_world = nullptr;
  collider->m_body = nullptr;
  std::erase(b->colliders, collider);
  if (collider->m_rebuilt) {
    collider->m_rebuilt = false;
    std::erase(m_rebuilt, collider);
  }
  m_watchedStale = true;
  ReleaseIfUnused(b);
}

void PhysicsWorld::Reattach(Collider2D& collider, GameObject* owner) {
  PhysicsBody* old = collider.m_body;
  DropFixtures(collider);
  std::erase(old->colliders, &collider);
  PhysicsBody* b = BodyFor(owner);
  collider.m_body = b;
  collider.m_needsBuild = true;
  b->colliders.push_back(&collider);
  m_watchedStale = true;
  ReleaseIfUnused(old);
}

void PhysicsWorld::DropFixtures(Collider2D& collider) {
  for (b2Fixture* f : collider.m_fixtures) collider.m_body->body->DestroyFixture(f);
  collider.m_fixtures.clear();
  MarkMassDirty(*collider.m_body);
}

void PhysicsWorld::Detach(Rigidbody2D* rigidbody) {
  PhysicsBody* b = rigidbody->m_body;
  rigidbody->m_world = nullptr;
  rigidbody->m_body = nullptr;
  b->rigidbody = nullptr;
  std::erase(m_rigidBodies, b);
  MarkMassDirty(*b);
  m_watchedStale = true;
  ReleaseIfUnused(b);
}

void PhysicsWorld::ReleaseIfUnused(PhysicsBody* body) {
  if (!body->colliders.empty() || body->rigidbody) return;
  m_box2d->DestroyBody(body->body);
  if (body->massDirty) std::erase(m_massDirty, body);
  if (body->moved) std::erase(m_moved, body);
  m_watchedStale = true;
  std::erase_if(m_bodies, [body](const auto& owned) { return owned.get() == body; });
}

void PhysicsWorld::MarkMassDirty(PhysicsBody& body) {
  if (body.massDirty) return;
  body.massDirty = true;
  m_massDirty.push_back(&body);
}

void PhysicsWorld::MarkMoved(PhysicsBody& body) {
  if (body.moved) return;
  body.moved = true;
  m_moved.push_back(&body);
}

void PhysicsWorld::Sync() {
  if (m_box2d->IsLocked()) return;  // never from inside Box2D's callbacks
  AttachWaiting();
  // A Rigidbody2D enabled or disabled, or an object reparented, since the last sync may change
  // whose body holds a collider; nothing else does, so an unchanged hierarchy skips the walk up
  // every collider's ancestors. Without any enabled Rigidbody2D every collider is on its own
  // object's body. A collider attached meanwhile found its owner as it was attached.
  const Directory& dir = Dir();
  const OwnershipStamp stamp{dir.rigidbodyChanges, Transform::parentChanges()};
  if (!(stamp == m_ownershipChecked)) {
    if (const int rigidbodies = dir.enabledRigidbodies; rigidbodies > 0 || m_hadRigidbodies) {
      for (Collider2D* c : m_colliders)
        if (GameObject* owner = OwnerOf(*c, rigidbodies); owner != c->m_body->object) Reattach(*c, owner);
      m_hadRigidbodies = rigidbodies > 0;
    }
    m_ownershipChecked = stamp;
  }
  ++m_syncNumber;
  if (m_watchedStale || Transform::parentChanges() != m_watchedParentChanges) {
    RebuildWatched();
    for (const auto& b : m_bodies) SyncBody(*b);
    for (Collider2D* c : m_colliders) SyncCollider(*c);
  } else {
    QueueChanged();
    // In the order of the whole sync, so that Box2D sees the same calls in the same order.
    std::sort(m_syncBodies.begin(), m_syncBodies.end(),
              [](const PhysicsBody* x, const PhysicsBody* y) { return x->sequence < y->sequence; });
    for (PhysicsBody* b : m_syncBodies) SyncBody(*b);
    std::sort(m_syncColliders.begin(), m_syncColliders.end(), ByCreation);
    for (Collider2D* c : m_syncColliders) SyncCollider(*c);
  }
  m_syncBodies.clear();
  m_syncColliders.clear();
  std::sort(m_massDirty.begin(), m_massDirty.end(),
            [](const PhysicsBody* x, const PhysicsBody* y) { return x->sequence < y->sequence; });
  for (PhysicsBody* b : m_massDirty) ApplyMass(*b);
  m_massDirty.clear();
}

void PhysicsWorld::RebuildWatched() {
  // Every transform on the way up from each collider's object and each body's object; shared
  // ancestors once. The list is only read by the sync, which makes it again whenever a collider
  // or body went (so a transform freed with its subtree is never read).
  m_watched.clear();
  auto watchUp = [this](const Transform* t) {
    for (; t; t = t->parent()) m_watched.push_back({t, {}, 0, {}});
  };
  for (Collider2D* c : m_colliders) watchUp(c->transform());
  for (const auto& b : m_bodies) watchUp(b->object->transform());
  auto byTransform = [](const Watched& x, const Watched& y) { return x.transform < y.transform; };
  std::sort(m_watched.begin(), m_watched.end(), byTransform);
  m_watched.erase(std::unique(m_watched.begin(), m_watched.end(),
                              [](const Watched& x, const Watched& y) { return x.transform == y.transform; }),
                  m_watched.end());
  for (Watched& w : m_watched) {
    const Transform* t = w.transform;
    w.position = t->localPosition.xy();
    w.rotation = t->localRotation;
    w.scale = t->localScale.xy();
  }
  m_watchedStale = false;
  m_watchedParentChanges = Transform::parentChanges();
}

void PhysicsWorld::QueueChanged() {
  // Both loops read objects scattered over the heap, one or two cache lines each, and little else:
  // fetching a few entries ahead lets those reads overlap.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < m_watched.size(); ++i) {
    if (i + kAhead < m_watched.size()) {
      const char* next = reinterpret_cast<const char*>(&m_watched[i + kAhead].transform->localPosition);
      __builtin_prefetch(next);
      __builtin_prefetch(next + sizeof(Vec3) + sizeof(float) + sizeof(Vec2));
    }
    Watched& w = m_watched[i];
    const Transform* t = w.transform;
    // x and y lead a Vec3 as they make a Vec2. Summed, not ||: one branch per transform, which
    // this loop, run over every watched transform at every sync, is mostly made of.
    const int changes = int{BitsDiffer<uint64_t>(&t->localPosition, &w.position)} +
                        int{BitsDiffer<uint32_t>(&t->localRotation, &w.rotation)} +
                        int{BitsDiffer<uint64_t>(&t->localScale, &w.scale)};
    if (changes != 0) {
      w.position = t->localPosition.xy();
      w.rotation = t->localRotation;
      w.scale = t->localScale.xy();
      QueueSubtree(t);
    }
  }
  for (size_t i = 0; i < m_colliders.size(); ++i) {
    if (i + kAhead < m_colliders.size()) {
      // The base's fields and the concrete type's outline settings just after them.
      const char* next = reinterpret_cast<const char*>(m_colliders[i + kAhead]);
      __builtin_prefetch(next);
      __builtin_prefetch(next + 64);
      __builtin_prefetch(next + sizeof(Collider2D));
    }
    Collider2D* c = m_colliders[i];
    // The same bits are the same offset, which is nearly always so; only other bits need the float
    // compare (a -0 the fixtures were built at 0 from needs no rebuild, and would else be queued
    // at every sync, as the built copy only changes with a rebuild).
    const bool offsetChanged = BitsDiffer<uint64_t>(&c->offset, &c->m_builtOffset) && c->offset != c->m_builtOffset;
    if (offsetChanged || c->isTrigger != c->m_builtTrigger || OutlineMayHaveChanged(*c)) QueueCollider(*c);
  }
  // Rigid bodies take their settings (type, velocities, mass) at every sync.
  for (PhysicsBody* b : m_rigidBodies) QueueBody(*b);
}

bool PhysicsWorld::OutlineMayHaveChanged(const Collider2D& c) {
  if (c.m_outlineFloats == 0) return c.OutlineChangedSinceBuild();
  const char* live = static_cast<const char*>(c.m_outlineLive);
  const char* built = static_cast<const char*>(c.m_outlineBuilt);
  bool differ = false;
  for (int i = 0; i < c.m_outlineFloats; ++i)
    differ |= BitsDiffer<uint32_t>(live + i * sizeof(float), built + i * sizeof(float));
  return differ && c.OutlineChangedSinceBuild();
}

void PhysicsWorld::QueueSubtree(const Transform* t) {
  const GameObject* go = t->gameObject();
  for (const auto& component : go->components()) {
    if (auto* c = ComponentCast<Collider2D>(component.get()); c && c->m_world == this) {
      QueueCollider(*c);
      if (c->m_body->object == go) QueueBody(*c->m_body);
    } else if (auto* rb = ComponentCast<Rigidbody2D>(component.get()); rb && rb->m_world == this) {
      QueueBody(*rb->m_body);
    }
  }
  for (const Transform* child : t->children()) QueueSubtree(child);
}

void PhysicsWorld::QueueBody(PhysicsBody& body) {
  if (body.queuedForSync == m_syncNumber) return;
  body.queuedForSync = m_syncNumber;
  m_syncBodies.push_back(&body);
}

void PhysicsWorld::QueueCollider(Collider2D& collider) {
  if (collider.m_queuedForSync == m_syncNumber) return;
  collider.m_queuedForSync = m_syncNumber;
  m_syncColliders.push_back(&collider);
}

void PhysicsWorld::SyncBody(PhysicsBody& b) {
  const Transform* t = b.object->transform();
  const b2BodyType type = b.rigidbody ? ToBox2D(b.rigidbody->bodyType) : b2_staticBody;
  if (type != b.body->GetType()) {
    b.body->SetType(type);
    b.velocity = pu::VelocityFromBox2D(b.body->GetLinearVelocity());
    b.angularVelocity = pu::AngleFromBox2D(b.body->GetAngularVelocity());
    MarkMassDirty(b);
    MarkMoved(b);
  }
  const Vec2 position = t->position().xy();
  const float rotation = t->rotation();
  if (position != b.position || rotation != b.rotation) {
    float radians = 0;
    if (!Sane(position) || !SaneAngle(rotation, radians)) {
      // The body stays where it was; the transform is the content's or a component's to mend.
      if (!b.refusedLogged)
        Debug::LogError("Physics: '" + b.object->name + "' is at a position or rotation too large for physics (" +
                        std::to_string(position.x) + ", " + std::to_string(position.y) + ", " +
                        std::to_string(rotation) + " degrees); its body stays where it was");
      b.refusedLogged = true;
      return;
    }
    b.refusedLogged = false;
    b.body->SetTransform(pu::ToBox2D(position), radians);
    b.position = position;
    b.rotation = rotation;
    b.simPosition = b.body->GetPosition();
    b.simAngle = b.body->GetAngle();
    MarkMoved(b);
  }
  if (b.rigidbody) SyncRigidbodySettings(b, *b.rigidbody);
}

void PhysicsWorld::SyncRigidbodySettings(PhysicsBody& b, Rigidbody2D& rb) {
  b2Body* body = b.body;
  // Values no physics can use are left unapplied (and the previous ones kept).
  if (!std::isfinite(rb.gravityScale) || std::fabs(rb.gravityScale) > kLargestMetres) rb.gravityScale = b.gravityScale;
  if (!Sane(rb.velocity)) rb.velocity = b.velocity;
  if (!Sane(rb.angularVelocity)) rb.angularVelocity = b.angularVelocity;
  if (!std::isfinite(rb.mass) || rb.mass > kLargestMetres) rb.mass = b.mass;
  if (rb.gravityScale != b.gravityScale) {
    body->SetGravityScale(rb.gravityScale);
    b.gravityScale = rb.gravityScale;
  }
  if (rb.freezeRotation != b.fixedRotation) {
    body->SetFixedRotation(rb.freezeRotation);
    b.fixedRotation = rb.freezeRotation;
    b.angularVelocity = pu::AngleFromBox2D(body->GetAngularVelocity());
    MarkMassDirty(b);
  }
  // Box2D would still turn a fixed-rotation body by a set angular velocity.
  if (rb.freezeRotation) rb.angularVelocity = 0;
  if (rb.mass != b.mass || rb.useAutoMass != b.autoMass) {
    b.mass = rb.mass;
    b.autoMass = rb.useAutoMass;
    MarkMassDirty(b);
  }
  if (rb.velocity != b.velocity) {
    body->SetLinearVelocity(pu::VelocityToBox2D(rb.velocity));
    b.velocity = rb.velocity;
  }
  if (rb.angularVelocity != b.angularVelocity) {
    body->SetAngularVelocity(pu::AngleToBox2D(rb.angularVelocity));
    b.angularVelocity = rb.angularVelocity;
  }
}

// Where `t` sits in the frame of the body of its ancestor `owner` (unscaled, at the owner's origin):
// composed from the local values in between, not from world positions, so that it stays exactly
// the same while the owner moves and the fixtures are not rebuilt.
static Pose2D PlaceUnder(const Transform* t, const Transform* owner) {
  Pose2D place;
  if (t == owner) return place;
  for (; t && t != owner; t = t->parent()) {
    const Vec2 scaled{place.position.x * t->localScale.x, place.position.y * t->localScale.y};
    place.position = Pose2D{t->localPosition.xy(), t->localRotation}.ToWorld(scaled);
    place.rotation += t->localRotation;
  }
  if (t != owner) return {};  // not under it: cannot happen for an attached collider
  const Vec3 s = owner->lossyScale();
  place.position = {place.position.x * s.x, place.position.y * s.y};
  return place;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  const PhysicsBody& b = *c.m_body;
  const Transform* t = c.transform();
  const Vec2 scale = t->lossyScale().xy();
  const Pose2D place = PlaceUnder(t, b.object->transform());
  if (c.m_needsBuild || scale != c.m_builtScale || !(place == c.m_builtPlace) || c.offset != c.m_builtOffset ||
      c.isTrigger != c.m_builtTrigger || c.OutlineChangedSinceBuild())
    BuildFixtures(c, scale, place);
}

void PhysicsWorld::BuildFixtures(Collider2D& c, Vec2 scale, const Pose2D& place) {
  PhysicsBody& b = *c.m_body;
  DropFixtures(c);
  const bool moved = !(place == Pose2D{});
  c.BuildShapes(scale, [&](const ColliderShape& shape) {
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
    b2Vec2 vertices[ColliderShape::kMaxVertices];
    bool sane = true;
    if (shape.kind == ColliderShape::Kind::Circle) {
      circle.m_p = pu::ToBox2D(moved ? place.ToWorld(shape.center) : shape.center);
      circle.m_radius = pu::LengthToBox2D(shape.radius);
      sane = Sane(circle.m_p) && Sane(circle.m_radius);
      def.shape = &circle;
    } else {
      for (int i = 0; i < shape.count; ++i) {
        vertices[i] = pu::ToBox2D(moved ? place.ToWorld(shape.vertices[i]) : shape.vertices[i]);
        sane = sane && Sane(vertices[i]);
      }
      def.shape = &polygon;
    }
    if (!sane) {
      // Too large or not a number: no fixture, so nothing to hit, until the values are mended.
      if (!c.m_refusedLogged)
        Debug::LogError("Physics: the " + std::string(c.TypeName()) + " of '" + c.gameObject()->name +
                        "' is too large for physics (its size, offset or scale); it has no shape");
      c.m_refusedLogged = true;
      return;
    }
    if (!shape.IsUsable()) return;  // too small for Box2D: nothing to hit until it grows
    if (shape.kind != ColliderShape::Kind::Circle) polygon.Set(vertices, shape.count);
    def.density = 1;
    def.friction = 0.4f;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.m_fixtures.push_back(b.body->CreateFixture(&def));
  });
  c.m_builtScale = scale;
  c.m_builtPlace = place;
  c.m_builtOffset = c.offset;
  c.m_builtTrigger = c.isTrigger;
  c.RememberBuiltOutline();
  c.m_needsBuild = false;
  if (!c.m_rebuilt) {
    c.m_rebuilt = true;
    m_rebuilt.push_back(&c);
  }
}

void PhysicsWorld::ApplyMass(PhysicsBody& b) {
  b.massDirty = false;
  if (b.body->GetType() != b2_dynamicBody) return;
  b.body->ResetMassData();  // density 1: the mass is the area
  const Rigidbody2D* rb = b.rigidbody;
  if (!rb || rb->useAutoMass) return;
  b2MassData data;
  b.body->GetMassData(&data);
  const float mass = std::max(rb->mass, 1e-4f);
  if (data.mass > 0) data.I *= mass / data.mass;  // same shape, other density
  data.mass = mass;
  b.body->SetMassData(&data);
}

bool PhysicsWorld::AnythingToSimulate() const {
  for (const PhysicsBody* b : m_rigidBodies) {
    const b2Body* body = b->body;
    if (body->GetType() == b2_dynamicBody) return true;
    if (body->GetType() == b2_kinematicBody && (body->GetLinearVelocity() != b2Vec2_zero || body->GetAngularVelocity() != 0))
      return true;
  }
  return false;
}

void PhysicsWorld::Step(float fixedDeltaSeconds) {
  Sync();
  // Box2D moves only dynamic bodies and kinematic ones with a velocity, and makes contacts only
  // where a dynamic body is. Without any, a step changes nothing but still runs its loops over
  // every body (most of them static scenery): a step of no time does only what must not wait, the
  // broad phase taking the boxes moved since the last step.
  const float seconds = AnythingToSimulate() ? fixedDeltaSeconds : 0.0f;
  m_box2d->Step(seconds, kVelocityIterations, kPositionIterations);
  WriteBack();
  m_changed.clear();
  m_changed.insert(m_changed.end(), m_rebuilt.begin(), m_rebuilt.end());
  for (const PhysicsBody* b : m_moved) m_changed.insert(m_changed.end(), b->colliders.begin(), b->colliders.end());
  SortUnique(m_changed);
  m_kinematic.Update(*m_box2d, m_changed, m_pending);
  for (PhysicsBody* b : m_moved) b->moved = false;
  m_moved.clear();
  for (Collider2D* c : m_rebuilt) c->m_rebuilt = false;
  m_rebuilt.clear();
}

void PhysicsWorld::WriteBack() {
  // Only a Rigidbody2D makes a body that is not static.
  for (PhysicsBody* record : m_rigidBodies) {
    PhysicsBody& b = *record;
    if (b.body->GetType() == b2_staticBody) continue;
    const b2Vec2 p = b.body->GetPosition();
    const float angle = b.body->GetAngle();
    if (p != b.simPosition || angle != b.simAngle) {
      b.simPosition = p;
      b.simAngle = angle;
      MarkMoved(b);
      Transform* t = b.object->transform();
      const Vec2 world = pu::FromBox2D(p);
      t->SetPosition({world.x, world.y, t->position().z});
      t->SetRotation(pu::AngleFromBox2D(angle));
      // What the transform reads back (through its parents) is what the next sync compares with.
      b.position = t->position().xy();
      b.rotation = t->rotation();
    }
    if (Rigidbody2D* rb = b.rigidbody) {
      rb->velocity = b.velocity = pu::VelocityFromBox2D(b.body->GetLinearVelocity());
      rb->angularVelocity = b.angularVelocity = pu::AngleFromBox2D(b.body->GetAngularVelocity());
    }
  }
}

bool PhysicsWorld::HasMovingBodies() const {
  // Resting bodies keep a trace of velocity until Box2D puts them to sleep; below this nothing
  // visibly moves (metres and radians a second).
  constexpr float kStill = 1e-4f;
  for (const PhysicsBody* b : m_rigidBodies) {
    const b2Body* body = b->body;
    if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
    if (body->GetLinearVelocity().LengthSquared() > kStill * kStill || std::fabs(body->GetAngularVelocity()) > kStill)
      return true;
  }
  return false;
}

void PhysicsWorld::DeliverContacts() {
  // By index and by copy: nothing a call-out does adds contacts, but it may reach the list's owner.
  for (size_t i = 0; i < m_pending.size(); ++i) {
    const PendingContact contact = m_pending[i];
    Deliver(contact);
  }
  m_pending.clear();
}

namespace {

// Tells `self`'s object (and the object of its rigid body, when that is another) about `other`.
void Tell(const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef, bool trigger, Vec2 point) {
  Collider2D* self = selfRef.Get();
  Collider2D* other = otherRef.Get();
  if (!self || !other) return;
  const Ref<GameObject> target(self->gameObject());
  Rigidbody2D* body = self->attachedRigidbody();
  const Ref<GameObject> bodyTarget(body && body->gameObject() != self->gameObject() ? body->gameObject() : nullptr);
  const Collision2D collision{otherRef, selfRef, Ref<Rigidbody2D>(other->attachedRigidbody()), point};
  auto call = [&](Component* c) {
    if (!trigger)
      c->OnCollisionEnter2D(collision);
    else if (Collider2D* o = otherRef.Get())
      c->OnTriggerEnter2D(o);
  };
  CallEnabledComponents(target.Get(), call);
  CallEnabledComponents(bodyTarget.Get(), call);
}

}  // namespace

void PhysicsWorld::Deliver(const PendingContact& contact) {
  // A collider destroyed, switched off or detached since the step drops the contact silently.
  auto live = [this](const Ref<Collider2D>& ref) -> Collider2D* {
    Collider2D* c = ref.Get();
    return c && c->m_world == this && c->isActiveAndEnabled() && !c->gameObject()->isDestroyRequested() ? c : nullptr;
  };
  Collider2D* a = live(contact.a);
  Collider2D* b = live(contact.b);
  if (!a || !b) return;
  const bool trigger = a->isTrigger || b->isTrigger;
  if (!trigger && a->m_body->body->GetType() == b2_staticBody && b->m_body->body->GetType() == b2_staticBody) return;
  // Both sides hear of it, the second even if the first's call-outs switched a collider off.
  Tell(contact.a, contact.b, trigger, contact.point);
  Tell(contact.b, contact.a, trigger, contact.point);
}

void PhysicsWorld::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, int layerMask) {
  Sync();
  out.clear();
  if (!Sane(point)) return;  // nothing is there, and Box2D's tree would assert on the box
  const b2Vec2 p = pu::ToBox2D(point);
  const b2Vec2 margin{b2_linearSlop, b2_linearSlop};
  b2AABB box;
  box.lowerBound = p - margin;
  box.upperBound = p + margin;
  PointQuery query(p, layerMask, out);
  m_box2d->QueryAABB(&query, box);
  SortUnique(out);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) {
  OverlapPointAll(point, m_contained, layerMask);
  return m_contained.empty() ? nullptr : m_contained.front();
}

void PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out, int layerMask) {
  Sync();
  out.clear();
  const b2Vec2 c = pu::ToBox2D(center);
  const float r = pu::LengthToBox2D(radius > 0 ? radius : 0);
  if (!Sane(c) || !Sane(r)) return;
  b2AABB box;
  box.lowerBound = c - b2Vec2(r, r);
  box.upperBound = c + b2Vec2(r, r);
  CircleQuery query(c, r, layerMask, out);
  m_box2d->QueryAABB(&query, box);
  SortUnique(out);
}

void PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& out, float distance,
                              int layerMask) {
  out.clear();
  // First, at distance 0, whatever contains the origin: Box2D's ray cast starts reporting only where
  // the ray enters a shape.
  OverlapPointAll(origin, m_contained, layerMask);
  for (Collider2D* c : m_contained) out.push_back({c, origin, 0, 0});
  const float length = distance > 0 ? std::min(distance, kUnlimitedRayLength) : 0;
  const float norm = direction.Length();
  if (!(length > 0) || !(norm > 0)) return;
  const Vec2 end = origin + direction * (length / norm);
  if (!Sane(origin) || !Sane(end)) return;
  m_rayHits.clear();
  RayQuery<RayHit> query(layerMask, m_rayHits);
  m_box2d->RayCast(&query, pu::ToBox2D(origin), pu::ToBox2D(end));
  std::sort(m_rayHits.begin(), m_rayHits.end(), [](const RayHit& x, const RayHit& y) {
    return x.fraction < y.fraction || (x.fraction == y.fraction && ByCreation(x.collider, y.collider));
  });
  const size_t firstRayHit = out.size();
  for (const RayHit& hit : m_rayHits) {
    if (std::binary_search(m_contained.begin(), m_contained.end(), hit.collider, ByCreation)) continue;
    // A collider of several pieces is hit once, where the ray first enters it.
    const auto seen = std::find_if(out.begin() + static_cast<long>(firstRayHit), out.end(),
                                   [&](const RaycastHit2D& h) { return h.collider == hit.collider; });
    if (seen != out.end()) continue;
    out.push_back({hit.collider, hit.point, hit.fraction * length, hit.fraction});
  }
}
