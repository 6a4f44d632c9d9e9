#pragma once
// The interaction core's component types, as scene files name them, and the core's class-level
// state (the camera locks, the item mover's selection), put back as a new run of the game finds it.

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);
void ResetCoreForNewRun();
