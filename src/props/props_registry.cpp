#include "props/props_registry.h"

#include "platform/data/component_registry.h"
#include "props/attacher_objects.h"
#include "props/jar_handler.h"
#include "props/jar_lid_handler.h"
#include "props/jar_lid_script.h"
#include "props/thread_handler.h"
#include "props/thread_renderer.h"

void RegisterPropsComponents(ComponentRegistry& registry) {
  // Objects on a thread.
  registry.Add<AttacherObjects>();
  registry.Add<ThreadRenderer>();
  registry.Add<ThreadHandler>();
  // Coin boxes, vending machines and jars.
  registry.Add<JarHandler>();
  registry.Add<JarLidHandler>();
  registry.Add<JarLidScript>();
}

void ResetPropsForNewRun() {}
