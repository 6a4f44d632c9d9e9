#pragma once
// Keeps a wheel turning: every frame the wheel's rigid body is given `speed` as its angular
// velocity, so a collision cannot slow it and a tap prop can stop it or start it again by writing
// `speed` alone.

#include "platform/object/component.h"

class Rigidbody2D;

class wheel_rotator : public Component {
  PLAYHOUSE_COMPONENT(wheel_rotator)

 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

  float speed = 0;  // degrees per second, counter-clockwise
};
