#pragma once
// A pop-up card of a scene's own content (the playground's pause card) that the back key closes:
// while its object is active, the back key presses `closeButton`, as a finger on the card's close
// button would (its bindings, its click; nothing when the button is not pressable). Put it on the
// object that is shown with the card and hidden with it. See back_key.h for where it stands among
// the shell's own pop-ups.

#include "platform/object/component.h"
#include "platform/object/handle.h"

class Button;

class ClosedByBackKey : public Component {
  PLAYHOUSE_COMPONENT(ClosedByBackKey)

 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;  // the back key

  void Close();

  // Configured.
  Ref<Button> closeButton;
};
