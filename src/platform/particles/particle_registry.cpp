/*
 * Adds ParticleSystem to the component registry it is given, nothing more.
 */
#include "platform/particles/particle_registry.h"

#include "platform/data/component_registry.h"
#include "platform/particles/particle_system.h"

void RegisterParticleComponents(ComponentRegistry& registry) { registry.Add<ParticleSystem>(); }
