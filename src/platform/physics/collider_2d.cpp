/*
 * Ties a collider's enabled state to the physics world and answers geometric questions without
 * reading fixtures. Bounds and point tests run BuildShapes afresh on each call with the current
 * transform, so they follow a move at once.
 */
#include "platform/physics/collider_2d.h"

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/physics_units.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"

namespace {
uint64_t g_nextCreationIndex = 1;

Pose2D PoseOf(const Transform* t) { return {t->position().xy(), t->rotation()}; }
}  // namespace

Collider2D::Collider2D() : m_creationIndex(g_nextCreationIndex++) {}

// The concrete type is already destroyed here, so nothing reached from this call may use
// BuildShapes or the outline virtuals.
Collider2D::~Collider2D() { PhysicsWorld::Delist(this); }

void Collider2D::CompareOutlineAs(const void* live, const void* built, int count) {
  // A count outside 1 to 4 registers nothing, which leaves change detection to
  // OutlineChangedSinceBuild.
  if (count < 1 || count > 4) return;
  m_outlineLive = live;
  m_outlineBuilt = built;
  m_outlineFloats = static_cast<uint8_t>(count);
}

void Collider2D::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("isTrigger", isTrigger);
  v("offset", offset, FieldLimit{physics_units::kLargestLength});
}

void Collider2D::OnEnable() { PhysicsWorld::Enlist(this); }
void Collider2D::OnDisable() { PhysicsWorld::Delist(this); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return FindAttachedRigidbody(gameObject()); }

Bounds2D Collider2D::bounds() const {
  const Transform* t = transform();
  if (!t) return {};
  const Pose2D pose = PoseOf(t);
  // Seeded from the first piece, not the origin: an offset outline need not cover its origin.
  Bounds2D box{pose.position, pose.position};
  bool seeded = false;
  BuildShapes(t->lossyScale().xy(), [&](const ColliderShape& shape) {
    if (!seeded) {
      // Any point of the first piece serves as the seed, since Encapsulate then grows the box over
      // the whole piece. Without pieces the box stays a point at the object's position.
      const Vec2 p = pose.ToWorld(shape.kind == ColliderShape::Kind::Circle ? shape.center : shape.vertices[0]);
      box = {p, p};
      seeded = true;
    }
    shape.Encapsulate(pose, box);
  });
  return box;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  if (!isActiveAndEnabled()) return false;
  const Transform* t = transform();
  const Vec2 local = PoseOf(t).ToLocal(worldPoint);
  bool inside = false;
  BuildShapes(t->lossyScale().xy(), [&](const ColliderShape& shape) {
    // Pieces too small to get a fixture are skipped, so this agrees with the physics.
    if (!inside && shape.IsUsable() && shape.Contains(local)) inside = true;
  });
  return inside;
}

Rigidbody2D* FindAttachedRigidbody(const GameObject* object) {
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    Rigidbody2D* body = t->gameObject()->GetComponent<Rigidbody2D>();
    // A disabled or inactive body does not end the walk; a usable one further up is still found.
    if (body && body->enabled() && body->gameObject()->activeInHierarchy()) return body;
  }
  return nullptr;
}
