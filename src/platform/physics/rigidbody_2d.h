#pragma once
// Puts its object's colliders under simulation. Dynamic: moved by gravity, velocities and
// collisions. Kinematic: moved only by its velocities and by code setting the transform, never
// pushed. Static: moved only by code. An object with colliders and no enabled Rigidbody2D is static.

#include "platform/data/enum_info.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"

class PhysicsWorld;
struct PhysicsBody;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
PLAYHOUSE_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static);

class Rigidbody2D : public Component {
  PLAYHOUSE_COMPONENT(Rigidbody2D)

 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;       // times the world's gravity (0, −9.81) world units per second²
  bool useAutoMass = false;     // true: the mass is the colliders' area (density 1)
  float mass = 1;               // used unless useAutoMass
  bool freezeRotation = false;  // collisions never turn it
  // The physics world applies values written here before a step and writes the body's back after it.
  Vec2 velocity;                // world units per second
  float angularVelocity = 0;    // degrees per second, counter-clockwise

  ~Rigidbody2D() override;
  void Fields(FieldVisitor& v) override;
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* m_world = nullptr;  // attached to; null while waiting for one or disabled
  PhysicsBody* m_body = nullptr;
};
