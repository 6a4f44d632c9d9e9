#pragma once
// The particles folder's component types (ParticleSystem).

class ComponentRegistry;

void RegisterParticleComponents(ComponentRegistry& registry);
