/*
 * A pointer click and the registered "Press" method share one path, Press(), which checks
 * interactability before invoking onClick.
 */
#include "platform/ui/button.h"

void Button::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  onClick.persistent.Fields(v, "onClickTargets", "onClickMethods", "onClickArguments");
}

void Button::Methods(MethodVisitor& v) { v("Press", this, &Button::Press); }

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}
