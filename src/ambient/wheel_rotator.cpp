/*
 * Looks the body up afresh on each Update, so an object without a Rigidbody2D is left alone.
 */
#include "ambient/wheel_rotator.h"

#include "platform/object/game_object.h"
#include "platform/physics/rigidbody_2d.h"

void wheel_rotator::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("speed", speed);
}

void wheel_rotator::Update() {
  if (Rigidbody2D* body = gameObject()->GetComponent<Rigidbody2D>()) body->angularVelocity = speed;
}
