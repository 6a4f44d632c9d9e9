#include "characters/characters_registry.h"

#include "characters/animation_script.h"
#include "characters/eating_handler.h"
#include "characters/eye_script.h"
#include "characters/glasses_script.h"
#include "characters/is_glass_check.h"
#include "platform/data/component_registry.h"

void RegisterCharactersComponents(ComponentRegistry& registry) {
  registry.Add<EatingHandler>();
  registry.Add<IsGlassCheck>();
  registry.Add<EyeScript>();
  registry.Add<glassesScript>();
  registry.Add<AnimationScript>();
}

// Feeding and the face details keep no class-level state.
void ResetCharactersForNewRun() {}
