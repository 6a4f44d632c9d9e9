#include "activities/activities_registry.h"

#include "platform/data/component_registry.h"

void RegisterActivitiesComponents(ComponentRegistry& registry) {}

void ResetActivitiesForNewRun() {}
