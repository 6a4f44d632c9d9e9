#include "platform/physics/rigidbody_2d.h"

#include "platform/physics/physics_world.h"

Rigidbody2D::~Rigidbody2D() { PhysicsWorld::Delist(this); }

void Rigidbody2D::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("bodyType", bodyType);
  v("gravityScale", gravityScale);
  v("useAutoMass", useAutoMass);
  v("mass", mass);
  v("freezeRotation", freezeRotation);
  v("velocity", velocity);
  v("angularVelocity", angularVelocity);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Enlist(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Delist(this); }
