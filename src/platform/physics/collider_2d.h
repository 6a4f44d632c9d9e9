#pragma once
// The base of the 2D colliders: an outline on its object, solid or a trigger. While the collider is
// enabled and its object active, the physics world (physics_world.h) keeps Box2D fixtures of it on
// the body of its attached rigid body (or its own static body); otherwise it is never hit or touched.

#include <cstdint>
#include <vector>

#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/physics/collider_shape.h"
#include "platform/render/bounds_2d.h"

class b2Fixture;
class PhysicsWorld;
class Rigidbody2D;
struct PhysicsBody;

class Collider2D : public Component {
 public:
  // Abstract: scene files name the concrete types; a Ref<Collider2D> field takes any of them.
  static constexpr const char* kTypeName = "Collider2D";

  bool isTrigger = false;  // reports trigger-enter; never pushes nor is pushed
  Vec2 offset;             // of the outline from the object's origin, local units (before scale)

  ~Collider2D() override;
  void Fields(FieldVisitor& v) override;

  // The nearest enabled Rigidbody2D on this object or an ancestor; null when there is none.
  Rigidbody2D* attachedRigidbody() const;
  // The world box around the outline where the transform puts it now (also while disabled).
  Bounds2D bounds() const;
  // Whether the outline covers `worldPoint` (its edge included); false while disabled or inactive.
  bool OverlapPoint(Vec2 worldPoint) const;
  // The rank of this collider in creation order: the tie-break of every query result.
  uint64_t creationIndex() const { return m_creationIndex; }

  // The outline as convex pieces in the object's frame, scaled by `scale` (the lossy scale).
  virtual void BuildShapes(Vec2 scale, ShapeSink sink) const = 0;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  Collider2D();
  // Whether the type's own outline settings (size, radius, points) changed since the last build.
  virtual bool OutlineChangedSinceBuild() const = 0;
  virtual void RememberBuiltOutline() = 0;
  // For a type whose outline settings are `count` floats in a row (at most 4), remembered in the
  // same layout: every sync then compares their bits without a call, calling
  // OutlineChangedSinceBuild only when they differ. Call from the constructor.
  void CompareOutlineAs(const void* live, const void* built, int count);

 private:
  friend class PhysicsWorld;
  friend class KinematicContacts;

  // What the fixtures were built from: the offset and the trigger flag (next to the fields they
  // copy, since every sync compares them), the lossy scale, and the place of this object in the
  // body's frame (not the identity when the body is an ancestor's).
  Vec2 m_builtOffset;
  bool m_builtTrigger = false;
  bool m_needsBuild = true;
  uint8_t m_outlineFloats = 0;  // see CompareOutlineAs; 0: always ask OutlineChangedSinceBuild
  const void* m_outlineLive = nullptr;
  const void* m_outlineBuilt = nullptr;
  Vec2 m_builtScale;
  Pose2D m_builtPlace;
  uint64_t m_creationIndex;
  // Physics state, kept by the physics world: null while waiting for one or disabled.
  PhysicsWorld* m_world = nullptr;
  PhysicsBody* m_body = nullptr;
  std::vector<b2Fixture*> m_fixtures;  // one per usable convex piece
  bool m_rebuilt = false;  // fixtures made since the last pass over untracked touching pairs
  uint64_t m_queuedForSync = 0;  // the number of the sync that last queued it
  bool m_refusedLogged = false;  // a shape too large for physics was refused and said so
};

// The nearest enabled Rigidbody2D on `object` or an ancestor, or null.
Rigidbody2D* FindAttachedRigidbody(const GameObject* object);
