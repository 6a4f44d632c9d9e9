#include "activities/activities_registry.h"

#include "activities/object_generator.h"
#include "platform/data/component_registry.h"

void RegisterActivitiesComponents(ComponentRegistry& registry) {
  registry.Add<ObjectGenerator>();
}

void ResetActivitiesForNewRun() {}
