#pragma once
// Whether a food or drink object is still full. The content marks full objects; the eating handler
// clears the mark when a character eats or drinks it, so an emptied cup, cone or glass is not drunk
// twice.

#include "platform/object/component.h"

class IsGlassCheck : public Component {
  PLAYHOUSE_COMPONENT(IsGlassCheck)

 public:
  void Fields(FieldVisitor& v) override;

  // Configured.
  bool isCheckGlass = false;  // true while full
};
