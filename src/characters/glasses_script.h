#pragma once
// Loose glasses drift back to the world origin. Glasses are loose when they have no parent: not in
// a character's eye area nor lying in a placement area. The drift is one 1 s move at a time,
// started again only once it has ended and the glasses have left the origin, and never while the
// finger carries them (the item mover makes a carried object top-level too).

#include "platform/object/component.h"
#include "platform/tween/tween.h"

class glassesScript : public Component {
  PLAYHOUSE_COMPONENT(glassesScript)

 public:
  void Update() override;

 private:
  Tween m_drift;
};
