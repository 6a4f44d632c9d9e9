/*
 * Turns press state and interactability into a tint on the target graphic. The pointer callbacks
 * only change the two press flags and call ApplyTint, which picks the colour afresh; Update
 * repeats this each frame, so changes made elsewhere show too.
 */
#include "platform/ui/selectable.h"

#include "platform/object/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"

void Selectable::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("interactable", interactable);
  v("transition", transition);
  v("targetGraphic", targetGraphic);
  v("normalColor", normalColor);
  v("pressedColor", pressedColor);
  v("disabledColor", disabledColor);
}

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::ApplyTint() {
  Graphic* g = target();
  if (!g || transition != SelectableTransition::ColorTint) return;
  // Disabled wins over pressed, so a control switched off while held down looks disabled.
  const Color tint = !IsInteractable() ? disabledColor : isPressed() ? pressedColor : normalColor;
  g->SetStateTint(tint);
}

void Selectable::Update() { ApplyTint(); }

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  m_pressed = m_pointerInside = false;
  if (Graphic* g = target(); g && transition == SelectableTransition::ColorTint) g->SetStateTint(normalColor);
  // A hidden control does not stay selected.
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
    es->SetSelectedGameObject(nullptr);
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  m_pressed = m_pointerInside = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  // Cleared without asking IsInteractable, or a control switched off during a press would still
  // count as pressed when switched on again.
  m_pressed = false;
  ApplyTint();
}

void Selectable::OnPressedPointerInside(bool inside) {
  m_pointerInside = inside;
  ApplyTint();
}
