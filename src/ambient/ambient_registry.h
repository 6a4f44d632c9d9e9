#pragma once
// The ambient life component types (cars, clouds, day and night, turning wheels), as scene files name them, and their class-level state,
// put back as a new run of the game finds it.

class ComponentRegistry;

void RegisterAmbientComponents(ComponentRegistry& registry);
void ResetAmbientForNewRun();
