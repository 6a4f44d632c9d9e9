#include "core/core_registry.h"

#include "core/camera_controller.h"
#include "core/camera_controller1.h"
#include "core/main_script.h"
#include "core/sound_manager.h"
#include "platform/data/component_registry.h"

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<MainScript>();
  registry.Add<CameraController>();
  registry.Add<CameraController1>();
  registry.Add<SoundManager>();
}
