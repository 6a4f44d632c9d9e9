/*
 * Enters the character and clothing component types in the registry, and empties the static
 * wardrobe lists between runs.
 */
#include "characters/characters_registry.h"

#include "characters/animation_script.h"
#include "characters/character_bar_controller.h"
#include "characters/character_manager.h"
#include "characters/cloth_attacher_objects.h"
#include "characters/eating_handler.h"
#include "characters/eye_script.h"
#include "characters/glasses_script.h"
#include "characters/is_glass_check.h"
#include "characters/male_clothes_changing_script.h"
#include "platform/data/component_registry.h"

// Add gets only the type, no name or instance, so a further component here needs its header
// included above as well as its own line.
void RegisterCharactersComponents(ComponentRegistry& registry) {
  registry.Add<CharacterManager>();
  registry.Add<CharacterBarController>();
  registry.Add<ClothAttacherObjects>();
  registry.Add<MaleClothesChangingScript>();
  registry.Add<EatingHandler>();
  registry.Add<IsGlassCheck>();
  registry.Add<EyeScript>();
  registry.Add<glassesScript>();
  registry.Add<AnimationScript>();
}

// Of the characters, only the wardrobe keeps class-level state (its rows, for the whole run).
void ResetCharactersForNewRun() {
  // Static vectors outlive the wardrobe objects, so entries from the last run would still be there
  // when the next one starts; both lists are emptied together so neither keeps rows the other has
  // lost.
  MaleClothesChangingScript::startingPointOfEachList.clear();
  MaleClothesChangingScript::maxCountOfEachList.clear();
}
