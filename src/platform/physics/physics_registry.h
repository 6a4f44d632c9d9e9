#pragma once
// The physics component types that scene files may name, and the physics answer to where an input
// script's `press PATH` puts the finger.

class ComponentRegistry;

// Adds BoxCollider2D, CircleCollider2D, PolygonCollider2D and Rigidbody2D (Collider2D is abstract:
// a Ref<Collider2D> field takes any of them). The first call also registers the press point
// provider: the centre of the bounds of the object's first enabled collider.
void RegisterPhysicsComponents(ComponentRegistry& registry);
