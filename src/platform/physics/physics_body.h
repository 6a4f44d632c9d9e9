#pragma once
// The physics world's record of one Box2D body: which object it follows and the values it last
// synced, so that a sync changes Box2D only where something changed. Private to platform/physics.

#include <cstdint>
#include <vector>

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "platform/math/vec.h"

class Collider2D;
class GameObject;
class Rigidbody2D;

struct PhysicsBody {
  // The object whose transform the body follows: the one with the Rigidbody2D, or the collider's
  // own. Valid while attached: components detach before their objects go.
  GameObject* object = nullptr;
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the enabled Rigidbody2D on `object`, if any
  std::vector<Collider2D*> colliders;  // whose fixtures it holds: of `object` and of its descendants
  // Rank in creation order: lists of some bodies are kept in the order of the list of all of them.
  uint64_t sequence = 0;
  uint64_t queuedForSync = 0;  // the number of the sync that last queued it

  // The transform as last synced: world units, degrees.
  Vec2 position;
  float rotation = 0;
  // Box2D's pose as last set or read back: a step that moved the body leaves it different.
  b2Vec2 simPosition{0, 0};
  float simAngle = 0;

  // The rigid body's settings as last applied (velocities also as last read back).
  Vec2 velocity;
  float angularVelocity = 0;  // degrees per second
  float gravityScale = 1;
  bool fixedRotation = false;
  float mass = 1;
  bool autoMass = false;

  // Set only through the physics world, which also lists the bodies that have them set.
  bool massDirty = false;
  // Created, teleported, retyped or moved by a step since the last pass over touching pairs that
  // Box2D does not track.
  bool moved = false;
  // A position or rotation too large for Box2D was refused and said so; said again only after a
  // good one.
  bool refusedLogged = false;
};

// The collider a fixture was made for (fixtures exist only while their collider is attached).
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
  // b2Fixture::GetUserData is not const in Box2D 2.4; reading it changes nothing.
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}
