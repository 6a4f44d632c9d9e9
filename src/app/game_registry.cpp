#include "app/game_registry.h"

#include "core/core_registry.h"
#include "shell/shell_registry.h"

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterShellComponents(registry);
}
