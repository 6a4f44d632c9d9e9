/*
 * Keeps a body enlisted with PhysicsWorld while it is enabled, and exposes its settings and
 * velocities as fields.
 */
#include "platform/physics/rigidbody_2d.h"

#include "platform/physics/physics_units.h"
#include "platform/physics/physics_world.h"

// Runs also for a body never enabled or already disabled, so Delist has to accept one that is not
// enlisted.
Rigidbody2D::~Rigidbody2D() { PhysicsWorld::Delist(this); }

void Rigidbody2D::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("bodyType", bodyType);
  v("gravityScale", gravityScale, FieldLimit{1000});
  v("useAutoMass", useAutoMass);
  v("mass", mass, FieldLimit{1000000});
  v("freezeRotation", freezeRotation);
  v("velocity", velocity, FieldLimit{physics_units::kLargestLength});        // units per second
  v("angularVelocity", angularVelocity, FieldLimit{1000000});               // degrees per second
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Enlist(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Delist(this); }
