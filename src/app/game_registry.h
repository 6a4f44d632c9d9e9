#pragma once
// The game's subsystems, listed once: the component types each lets scene files name, and each
// one's class-level state, put back for a new run. The engine's own types come with every World's
// registry (platform/world/platform_registry.h); a registry built without a world registers those
// first.

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);
// What a new run of the program starts with. The game keeps some state at class level across
// scene loads for the whole run (the state record, the loading screen's target, the camera
// lock...); a process that plays several runs (the tests) starts each with this.
void ResetGameForNewRun();
