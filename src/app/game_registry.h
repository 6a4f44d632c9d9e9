#pragma once
// The game's component types, each subsystem's. The engine's own come with every World's registry
// (platform/world/platform_registry.h); a registry built without a world registers those first.

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);
