#include "activities/activities_registry.h"

#include "activities/lid_handler.h"
#include "platform/data/component_registry.h"

void RegisterActivitiesComponents(ComponentRegistry& registry) {
  registry.Add<LidHandler>();
}

void ResetActivitiesForNewRun() {
  LidHandler::ForgetSceneLid();
}
