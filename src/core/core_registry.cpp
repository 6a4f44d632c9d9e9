#include "core/core_registry.h"

#include "platform/data/component_registry.h"

void RegisterCoreComponents(ComponentRegistry& registry) {
}
