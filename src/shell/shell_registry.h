#pragma once
// The game shell's component types, as scene files name them.

class ComponentRegistry;

void RegisterShellComponents(ComponentRegistry& registry);
