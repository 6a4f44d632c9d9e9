#pragma once
// A core header reaching up into the shell: the layer check must refuse it.
#include "platform/object/component.h"
#include "shell/game_manager.h"
