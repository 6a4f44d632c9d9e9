#pragma once
// The interaction core's component types, as scene files name them.

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);
