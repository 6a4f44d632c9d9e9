#pragma once
// A circle collider around its offset. A non-uniform scale keeps it round: the radius grows by the
// larger of the two scale factors.

#include "platform/physics/collider_2d.h"

class CircleCollider2D : public Collider2D {
  PLAYHOUSE_COMPONENT(CircleCollider2D)

 public:
  float radius = 0.5f;  // local units, before the object's scale

  CircleCollider2D() { CompareOutlineAs(&radius, &m_builtRadius, 1); }

  void Fields(FieldVisitor& v) override;
  void BuildShapes(Vec2 scale, ShapeSink sink) const override;

 protected:
  bool OutlineChangedSinceBuild() const override { return radius != m_builtRadius; }
  void RememberBuiltOutline() override { m_builtRadius = radius; }

 private:
  float m_builtRadius = 0;
};
