#pragma once
// The 2D physics of one World, on Box2D 2.4. Transforms are the truth: before every step and every
// query each body takes its object's world position, rotation and lossy scale (a body whose
// transform code moved is teleported; fixtures are rebuilt only when a size, scale, offset or
// trigger flag changed); after a step, bodies the simulation moved write their pose and velocities
// back to the transform and the Rigidbody2D. Contacts are recorded during the step and delivered to
// components afterwards, when creating and destroying objects is safe.
//
// What a sync costs: transforms and collider settings are public fields that any code writes, so a
// sync compares the local values of every transform a body or fixture depends on (the colliders'
// objects, the bodies' objects and their ancestors) with those it saw last, and the colliders'
// settings with those their fixtures were built from; only what differs is worked out again (world
// poses, scales, places under a body). A change to the shape of the hierarchy, or a collider or
// body coming or going, makes the next sync a whole one.
//
// Bodies, as in the engines we imitate: an enabled Rigidbody2D makes one body at its object's
// origin, of its type, and the colliders of that object and of its descendants are fixtures of it
// (placed by their transforms relative to it) unless a nearer enabled Rigidbody2D takes them. A
// collider with no enabled Rigidbody2D on its object or above has a static body of its own object.
// Colliders of one body never touch each other; contacts also reach the rigid body's object.
//
// Ownership: create it after its World and destroy it before; the owner hands it to the World with
// world.SetPhysics(&physics). It adds its press system (OnMouseDown on colliders) to the World's
// input systems itself. Physics2D's queries go to Current(): the physics world of the running World.

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/vec.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/collider_press_system.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/kinematic_contacts.h"
#include "platform/physics/raycast_hit_2d.h"
#include "platform/world/frame_hooks.h"

class b2World;
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
class World;
struct PhysicsBody;

class PhysicsWorld : public PhysicsStepper {
 public:
  static constexpr float kGravityY = -9.81f;  // world units per second²
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  // An unlimited ray is clipped here: far beyond any room (world units), near enough that Box2D's
  // fractions keep about a thousandth of a unit of precision.
  static constexpr float kUnlimitedRayLength = 10000;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics world of the running World; null when it has none.
  static PhysicsWorld* Current();

  // Sync, one Box2D step (game seconds) with 8 velocity and 3 position iterations, write-back, and
  // the pass over touching pairs Box2D does not track.
  void Step(float fixedDeltaSeconds) override;
  // OnCollisionEnter2D / OnTriggerEnter2D for every begin of touching noted since the last delivery.
  void DeliverContacts() override;
  // A dynamic or kinematic body is awake with a velocity.
  bool HasMovingBodies() const override;
  // Brings every body and fixture in line with the transforms and components (queries do it first).
  void Sync();

  // Queries; see Physics2D. `out` is cleared first; results come in creation order of the colliders.
  void OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, int layerMask = -1);
  Collider2D* OverlapPoint(Vec2 point, int layerMask = -1);
  void OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out, int layerMask = -1);
  void RaycastAll(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& out, float distance = INFINITY,
                  int layerMask = -1);

  World& world() const { return m_world; }
  b2World& box2d() { return *m_box2d; }  // for debug drawing; never create or destroy through it
  size_t bodyCount() const { return m_bodies.size(); }
  size_t untrackedPairCount() const { return m_kinematic.pairCount(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  // Called by the components as they become enabled and active, and stop being (or die).
  static void Enlist(Collider2D* collider);
  static void Delist(Collider2D* collider);
  static void Enlist(Rigidbody2D* body);
  static void Delist(Rigidbody2D* body);

  bool Owns(const GameObject* object) const;
  void AttachWaiting();
  // The body following `object`, made (static) when there is none yet.
  PhysicsBody* BodyFor(GameObject* object);
  void Attach(Collider2D* collider);
  void Attach(Rigidbody2D* body);
  void Detach(Collider2D* collider);
  void Detach(Rigidbody2D* body);
  // Moves the collider to the body of `owner` (its fixtures are rebuilt at its next sync).
  void Reattach(Collider2D& collider, GameObject* owner);
  void DropFixtures(Collider2D& collider);
  void ReleaseIfUnused(PhysicsBody* body);
  // The sync of bodies and colliders whose inputs changed since the last sync, or of all of them.
  void RebuildWatched();
  void QueueChanged();
  void QueueSubtree(const Transform* t);
  static bool OutlineMayHaveChanged(const Collider2D& collider);
  void QueueBody(PhysicsBody& body);
  void QueueCollider(Collider2D& collider);
  void MarkMassDirty(PhysicsBody& body);
  void MarkMoved(PhysicsBody& body);
  void SyncBody(PhysicsBody& body);
  void SyncRigidbodySettings(PhysicsBody& body, Rigidbody2D& rigidbody);
  void SyncCollider(Collider2D& collider);
  void BuildFixtures(Collider2D& collider, Vec2 scale, const Pose2D& place);
  void ApplyMass(PhysicsBody& body);
  bool AnythingToSimulate() const;
  void WriteBack();
  void Deliver(const PendingContact& contact);

  World& m_world;
  std::unique_ptr<b2World> m_box2d;
  std::vector<std::unique_ptr<PhysicsBody>> m_bodies;  // in creation order
  std::vector<Collider2D*> m_colliders;                // attached, in creation order of the colliders
  std::vector<PhysicsBody*> m_rigidBodies;  // those of m_bodies with a Rigidbody2D, in their order
  uint64_t m_nextSequence = 1;
  // Lists of the bodies and colliders with a flag set, so that clearing or acting on the flags costs
  // what was flagged: PhysicsBody::massDirty, PhysicsBody::moved, Collider2D::m_rebuilt.
  std::vector<PhysicsBody*> m_massDirty;
  std::vector<PhysicsBody*> m_moved;
  std::vector<Collider2D*> m_rebuilt;
  // A transform a body or fixture depends on, with the local values the last sync saw (only x and y
  // matter: z never reaches the physics).
  struct Watched {
    const Transform* transform;
    Vec2 position;
    float rotation;
    Vec2 scale;
  };
  std::vector<Watched> m_watched;
  // A collider or body came or went, or a collider changed body, since the watched list was made.
  bool m_watchedStale = true;
  uint64_t m_watchedParentChanges = ~0ull;
  uint64_t m_syncNumber = 0;
  std::vector<PhysicsBody*> m_syncBodies;     // scratch of Sync: the bodies it brings in line
  std::vector<Collider2D*> m_syncColliders;   // and the colliders
  std::vector<Collider2D*> m_changed;         // scratch of Step: the colliders moved or rebuilt
  std::vector<PendingContact> m_pending;
  ContactRecorder m_recorder{m_pending};
  KinematicContacts m_kinematic;
  ColliderPressSystem m_press;
  bool m_hadRigidbodies = false;         // at the last sync: colliders may have to go back to their own bodies
  // The rigidbody enables/disables and reparentings counted when collider ownership was last worked out.
  struct OwnershipStamp {
    uint64_t rigidbodyChanges = ~0ull;
    uint64_t parentChanges = ~0ull;
    bool operator==(const OwnershipStamp&) const = default;
  };
  OwnershipStamp m_ownershipChecked;
  std::vector<Collider2D*> m_contained;  // scratch of OverlapPoint and RaycastAll
  struct RayHit {
    Collider2D* collider;
    Vec2 point;
    float fraction;
  };
  std::vector<RayHit> m_rayHits;  // scratch of RaycastAll
};
