#pragma once
// A room's return button: counts the visit for the advertisements, closes any open emoji menu,
// switches the room's props off and leaves for the room selection.

#include "platform/object/component.h"

class ExitButtonHandler : public Component {
  PLAYHOUSE_COMPONENT(ExitButtonHandler)

 public:
  void Methods(MethodVisitor& v) override;

  // Bound to the return button.
  void GotoSelection();
};
