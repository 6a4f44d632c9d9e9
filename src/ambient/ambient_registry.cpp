#include "ambient/ambient_registry.h"

#include "ambient/wheel_rotator.h"
#include "platform/data/component_registry.h"

void RegisterAmbientComponents(ComponentRegistry& registry) { registry.Add<wheel_rotator>(); }

void ResetAmbientForNewRun() {}
