#pragma once
// The game shell's component types, as scene files name them (with the game record's fields for
// input scripts' `expect-state`), and the shell's class-level state (the state record, the loading
// screen's target, the rating counter, the kept background music...), put back as a new run of the
// game finds it.

class ComponentRegistry;

void RegisterShellComponents(ComponentRegistry& registry);
void ResetShellForNewRun();
