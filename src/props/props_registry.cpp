#include "props/props_registry.h"

#include "platform/data/component_registry.h"
#include "props/attacher_objects.h"
#include "props/thread_handler.h"
#include "props/thread_renderer.h"

void RegisterPropsComponents(ComponentRegistry& registry) {
  // Objects on a thread.
  registry.Add<AttacherObjects>();
  registry.Add<ThreadRenderer>();
  registry.Add<ThreadHandler>();
}

void ResetPropsForNewRun() {}
