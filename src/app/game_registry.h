#pragma once
// The list of every component type scene files may name: the engine's own and each subsystem's.

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);
