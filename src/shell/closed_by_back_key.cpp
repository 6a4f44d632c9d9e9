/*
 * Hands each frame's update to the shared back-key step, which may in turn call Close here.
 */
#include "shell/closed_by_back_key.h"

#include "platform/ui/button.h"
#include "shell/back_key.h"

void ClosedByBackKey::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("closeButton", closeButton);
}

void ClosedByBackKey::Update() { BackKey::Step(*this); }

void ClosedByBackKey::Close() {
  if (Button* button = closeButton.Get()) button->Press();
}
