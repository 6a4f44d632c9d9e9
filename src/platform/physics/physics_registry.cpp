/*
 * Adds the physics components to a registry and lets input scripts press an object at its
 * collider. The provider walks the object's components in order and answers nullopt when it finds
 * no enabled collider.
 */
#include "platform/physics/physics_registry.h"

#include <optional>

#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/script/press_point.h"

namespace {

std::optional<PointerPoint> ColliderCentre(GameObject& object) {
  for (const auto& component : object.components()) {
    // Casting to the base type accepts box, circle and polygon colliders alike.
    const auto* collider = ComponentCast<Collider2D>(component.get());
    if (!collider || !collider->enabled()) continue;
    const Vec2 c = collider->bounds().center();
    return PointerPoint(WorldPoint{c.x, c.y});
  }
  return std::nullopt;
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Add<BoxCollider2D>();
  registry.Add<CircleCollider2D>();
  registry.Add<PolygonCollider2D>();
  registry.Add<Rigidbody2D>();
  // The flag outlives the call: a second registry still gets its four types, but the provider is
  // not registered twice.
  static bool providerRegistered = false;
  if (!providerRegistered) {
    providerRegistered = true;
    RegisterPressPointProvider(ColliderCentre);
  }
}
