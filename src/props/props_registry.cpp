#include "props/props_registry.h"

#include "platform/data/component_registry.h"

void RegisterPropsComponents(ComponentRegistry& registry) {}

void ResetPropsForNewRun() {}
