#pragma once
// The hold button of the "ask a grown-up" panel: it must stay pressed, with the pointer over it,
// for holdSeconds of real time (the game may be paused) before onHeld fires, once. A release, or
// the pointer sliding off (the press is no longer inside), starts the count over. `ring` shows
// the progress as a radial fill.

#include "platform/object/handle.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

class Image;

class GrownUpGateHoldButton : public Selectable {
  PLAYHOUSE_COMPONENT(GrownUpGateHoldButton)

 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;
  void OnPointerUp(const PointerEventData& e) override;

  // Real seconds held so far in the current press; 0 when not held.
  float heldSeconds() const { return static_cast<float>(m_heldSeconds); }
  // 0..1 of holdSeconds.
  float progress() const;
  // Back to an empty ring (a new address for the panel asks for a new hold).
  void ResetHold();

  UiEvent<> onHeld;

  // Configured.
  float holdSeconds = 2;  // real time
  Ref<Image> ring;        // its fillAmount follows progress()

 private:
  void ShowProgress();

  double m_heldSeconds = 0;
  bool m_countedPress = false;  // the press frame itself is not counted: the finger came down during it
  bool m_fired = false;
};
