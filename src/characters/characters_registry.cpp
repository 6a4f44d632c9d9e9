#include "characters/characters_registry.h"

#include "characters/character_bar_controller.h"
#include "characters/character_manager.h"
#include "platform/data/component_registry.h"

void RegisterCharactersComponents(ComponentRegistry& registry) {
  registry.Add<CharacterManager>();
  registry.Add<CharacterBarController>();
}

void ResetCharactersForNewRun() {}
