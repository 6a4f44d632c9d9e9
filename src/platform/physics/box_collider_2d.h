#pragma once
// A rectangle collider, centred on its offset, sized in local units and scaled by the object.

#include "platform/physics/collider_2d.h"

class BoxCollider2D : public Collider2D {
  PLAYHOUSE_COMPONENT(BoxCollider2D)

 public:
  // Size and edge radius stay side by side, and so do their built copies: the sync compares
  // them as three floats in a row.
  Vec2 size{1, 1};       // local units, before the object's scale
  float edgeRadius = 0;  // grows the box by this on every side, corners cut at 45° (local units)

  BoxCollider2D() { CompareOutlineAs(&size, &m_builtSize, 3); }

  void Fields(FieldVisitor& v) override;
  void BuildShapes(Vec2 scale, ShapeSink sink) const override;

 protected:
  bool OutlineChangedSinceBuild() const override;
  void RememberBuiltOutline() override;

 private:
  Vec2 m_builtSize;
  float m_builtEdgeRadius = 0;
};
