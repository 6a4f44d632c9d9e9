#pragma once
// The base of the pressable UI controls (Button, Slider, Scrollbar): the interactable flag, and the
// state tint it lays over its target graphic: normal, pressed (held down with the pointer over it)
// or disabled (not interactable). A press on an interactable control selects it in the event system.

#include "platform/data/enum_info.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/ui/pointer_handler.h"

class Graphic;

enum class SelectableTransition { None, ColorTint };
PLAYHOUSE_ENUM(SelectableTransition, None, ColorTint);

class Selectable : public Component, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "Selectable";

  void Fields(FieldVisitor& v) override;
  void Update() override;  // follows changes of `interactable` with the tint
  void OnEnable() override;
  void OnDisable() override;

  // Pressable now: interactable, enabled and on an active object.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // Held down by a pointer that is over it.
  bool isPressed() const { return m_pressed && m_pointerInside; }
  // targetGraphic, or the object's own graphic when none is given.
  Graphic* target() const;

  bool receivesPresses() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPressedPointerInside(bool inside) override;

  // Configured.
  bool interactable = true;
  SelectableTransition transition = SelectableTransition::ColorTint;
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};

 protected:
  void ApplyTint();

  bool m_pressed = false;
  bool m_pointerInside = false;
};
