/*
 * Passes each call on to the six game subsystems, core first and ambient last, in the same order
 * for registering component types and for resetting state.
 */
#include "app/game_registry.h"

#include "activities/activities_registry.h"
#include "ambient/ambient_registry.h"
#include "characters/characters_registry.h"
#include "core/core_registry.h"
#include "props/props_registry.h"
#include "shell/shell_registry.h"

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterShellComponents(registry);
  RegisterCharactersComponents(registry);
  RegisterActivitiesComponents(registry);
  RegisterPropsComponents(registry);
  RegisterAmbientComponents(registry);
}

// A subsystem left out here would carry its class-level state into the next run.
void ResetGameForNewRun() {
  ResetCoreForNewRun();
  ResetShellForNewRun();
  ResetCharactersForNewRun();
  ResetActivitiesForNewRun();
  ResetPropsForNewRun();
  ResetAmbientForNewRun();
}
