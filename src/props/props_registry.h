#pragma once
// The contact props component types (gardening, pets, kitchen pouring, jars and threads), as scene files name them, and their class-level state,
// put back as a new run of the game finds it.

class ComponentRegistry;

void RegisterPropsComponents(ComponentRegistry& registry);
void ResetPropsForNewRun();
