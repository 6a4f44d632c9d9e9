#pragma once
// The animation folder's component types (Animator).

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);
