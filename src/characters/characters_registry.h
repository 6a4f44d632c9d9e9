#pragma once
// The characters and clothing component types (the characters, the character bar, clothes, feeding and face details), as scene files name them, and their class-level state,
// put back as a new run of the game finds it.

class ComponentRegistry;

void RegisterCharactersComponents(ComponentRegistry& registry);
void ResetCharactersForNewRun();
