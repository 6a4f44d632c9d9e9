/*
 * Adds the ambient component types to the registry it is handed, and resets their shared day flag.
 */
#include "ambient/ambient_registry.h"

#include "ambient/car_spawner_script.h"
#include "ambient/cloud_animation.h"
#include "ambient/day_and_night_animation.h"
#include "ambient/destroy_clouds_script.h"
#include "ambient/wheel_rotator.h"
#include "platform/data/component_registry.h"

void RegisterAmbientComponents(ComponentRegistry& registry) {
  registry.Add<wheel_rotator>();
  registry.Add<CarSpawnerScript>();
  registry.Add<CloudAnimation>();
  registry.Add<DestroyCloudsScript>();
  registry.Add<DayAndNightAnimation>();
}

// The flag is static, so a night would otherwise carry over into the next run.
void ResetAmbientForNewRun() { DayAndNightAnimation::isDayTime = true; }
