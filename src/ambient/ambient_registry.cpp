#include "ambient/ambient_registry.h"

#include "platform/data/component_registry.h"

void RegisterAmbientComponents(ComponentRegistry& registry) {}

void ResetAmbientForNewRun() {}
