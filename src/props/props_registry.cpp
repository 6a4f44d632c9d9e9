#include "props/props_registry.h"

#include "platform/data/component_registry.h"
#include "props/jar_handler.h"
#include "props/jar_lid_handler.h"
#include "props/jar_lid_script.h"

void RegisterPropsComponents(ComponentRegistry& registry) {
  registry.Add<JarHandler>();
  registry.Add<JarLidHandler>();
  registry.Add<JarLidScript>();
}

void ResetPropsForNewRun() {}
