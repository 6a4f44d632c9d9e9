#pragma once
// A pressable UI button: a click (press and release over it, no drag in between) while it is
// interactable and enabled calls its scene bindings (onClickTargets/Methods/Arguments, see
// persistent_calls.h) and then its code listeners (onClick.AddListener). Tinted while pressed.

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

class Button : public Selectable {
  PLAYHOUSE_COMPONENT(Button)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;

  void OnPointerClick(const PointerEventData& e) override;
  // Clicks it from code (a script, a test): onClick runs if it is interactable, as for a real click.
  void Press();

  UiEvent<> onClick;
};
