#include "shell/shell_registry.h"

#include "platform/data/component_registry.h"
#include "shell/game_manager.h"

void RegisterShellComponents(ComponentRegistry& registry) { registry.Add<GameManager>(); }
