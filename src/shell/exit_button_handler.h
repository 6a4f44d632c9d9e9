#pragma once
// A room's return button: counts the visit for the advertisements, closes any open emoji menu,
// switches the room's props off and leaves for the room selection. The back key, with nothing open
// over the room, presses it (back_key.h).

#include "platform/object/component.h"

class ExitButtonHandler : public Component {
  PLAYHOUSE_COMPONENT(ExitButtonHandler)

 public:
  void Methods(MethodVisitor& v) override;
  void Update() override;  // the back key

  // Bound to the return button.
  void GotoSelection();
};
