/*
 * Makes Animator known to the component registry it is given.
 */
#include "platform/animation/animation_registry.h"

#include "platform/animation/animator.h"
#include "platform/data/component_registry.h"

void RegisterAnimationComponents(ComponentRegistry& registry) { registry.Add<Animator>(); }
