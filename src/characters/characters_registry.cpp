#include "characters/characters_registry.h"

#include "characters/character_bar_controller.h"
#include "characters/character_manager.h"
#include "characters/cloth_attacher_objects.h"
#include "characters/male_clothes_changing_script.h"
#include "platform/data/component_registry.h"

void RegisterCharactersComponents(ComponentRegistry& registry) {
  registry.Add<CharacterManager>();
  registry.Add<CharacterBarController>();
  registry.Add<ClothAttacherObjects>();
  registry.Add<MaleClothesChangingScript>();
}

void ResetCharactersForNewRun() {
  MaleClothesChangingScript::startingPointOfEachList.clear();
  MaleClothesChangingScript::maxCountOfEachList.clear();
}
