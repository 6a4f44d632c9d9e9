#pragma once
// The tap activities component types (state props, animated props, emoji and photo props, generators and instruments), as scene files name them, and their class-level state,
// put back as a new run of the game finds it.

class ComponentRegistry;

void RegisterActivitiesComponents(ComponentRegistry& registry);
void ResetActivitiesForNewRun();
