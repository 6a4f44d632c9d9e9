#include "characters/characters_registry.h"

#include "platform/data/component_registry.h"

void RegisterCharactersComponents(ComponentRegistry& registry) {}

void ResetCharactersForNewRun() {}
