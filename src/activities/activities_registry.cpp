#include "activities/activities_registry.h"

#include "activities/object_generator.h"
#include "activities/play_drum_sound_script.h"
#include "platform/data/component_registry.h"

void RegisterActivitiesComponents(ComponentRegistry& registry) {
  registry.Add<ObjectGenerator>();
  registry.Add<PlayDrumSoundScript>();
}

void ResetActivitiesForNewRun() {}
