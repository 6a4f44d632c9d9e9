/*
 * Adds the prop component types to the registry passed in, one Add call for each type. A type
 * named here needs its header included above, because Add takes it as a template argument.
 */
#include "props/props_registry.h"

#include "platform/data/component_registry.h"
#include "props/aquarium_handler.h"
#include "props/attacher_objects.h"
#include "props/cat_food.h"
#include "props/jar_handler.h"
#include "props/jar_lid_handler.h"
#include "props/jar_lid_script.h"
#include "props/plant_pot.h"
#include "props/seed_bag_collision_script.h"
#include "props/soil_handler.h"
#include "props/tea_pot.h"
#include "props/thread_handler.h"
#include "props/thread_renderer.h"
#include "props/water_pot.h"

void RegisterPropsComponents(ComponentRegistry& registry) {
  // Gardening, pets and the teapot: the props that pour.
  registry.Add<SoilHandler>();
  registry.Add<SeedBagCollisionScript>();
  registry.Add<PlantPot>();
  registry.Add<WaterPot>();
  registry.Add<aquarium_handler>();
  registry.Add<cat_food>();
  registry.Add<TeaPot>();
  // Coin boxes, vending machines and jars.
  registry.Add<JarHandler>();
  registry.Add<JarLidHandler>();
  registry.Add<JarLidScript>();
  // Objects on a thread.
  registry.Add<AttacherObjects>();
  registry.Add<ThreadRenderer>();
  registry.Add<ThreadHandler>();
}

// Empty: the static lists in the pour helpers are cleared before each use, so they carry nothing
// over into a new run.
void ResetPropsForNewRun() {}
