#include "activities/activities_registry.h"

#include "activities/lid_handler.h"
#include "activities/locker_object.h"
#include "activities/object_generator.h"
#include "activities/play_drum_sound_script.h"
#include "activities/state_changer_object.h"
#include "activities/switcher_object.h"
#include "platform/data/component_registry.h"

void RegisterActivitiesComponents(ComponentRegistry& registry) {
  // The state props.
  registry.Add<StateChangerObject>();
  registry.Add<SwitcherObject>();
  registry.Add<LockerObject>();
  // The animated props.
  registry.Add<LidHandler>();
  // Generators and instruments.
  registry.Add<ObjectGenerator>();
  registry.Add<PlayDrumSoundScript>();
}

void ResetActivitiesForNewRun() { LidHandler::ForgetSceneLid(); }
