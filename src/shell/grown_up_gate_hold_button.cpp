/*
 * Adds up unscaled frame time while the press lasts, mirrors it in the ring and fires onHeld once
 * the total is reached.
 */
#include "shell/grown_up_gate_hold_button.h"

#include <algorithm>

#include "platform/time/time.h"
#include "platform/ui/image.h"

void GrownUpGateHoldButton::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("holdSeconds", holdSeconds);
  v("ring", ring);
}

void GrownUpGateHoldButton::Update() {
  Selectable::Update();
  // ResetHold leaves m_fired set, so a button that has fired stays done.
  if (m_fired) return;
  if (!isPressed() || !IsInteractable()) {
    ResetHold();
    return;
  }
  // With frames of 0.5 s and a 2 s hold, the first pressed frame adds nothing and the fourth after
  // it fires.
  if (m_countedPress) m_heldSeconds += Time::unscaledDeltaTime();
  m_countedPress = true;
  ShowProgress();
  // Frame times summed in float land a hair below the exact total; a microsecond is no one's hold.
  if (m_heldSeconds + 1e-6 < holdSeconds) return;
  m_fired = true;
  onHeld.Invoke();
}

void GrownUpGateHoldButton::OnPointerUp(const PointerEventData& e) {
  Selectable::OnPointerUp(e);
  ResetHold();
}

float GrownUpGateHoldButton::progress() const {
  if (holdSeconds <= 0) return 1;
  return std::clamp(static_cast<float>(m_heldSeconds / holdSeconds), 0.0f, 1.0f);
}

void GrownUpGateHoldButton::ResetHold() {
  m_heldSeconds = 0;
  m_countedPress = false;
  ShowProgress();
}

void GrownUpGateHoldButton::ShowProgress() {
  if (Image* image = ring.Get()) image->fillAmount = progress();
}
