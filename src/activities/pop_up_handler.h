#pragma once
// A pop-up chooser driven by its UI buttons: one of its pictures chosen at a time, the pop-up
// closed by its tick, or a book turned from closed to open. The room binds the buttons to these
// operations by name.

#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"

class PopUp_Handler : public Component {
  PLAYHOUSE_COMPONENT(PopUp_Handler)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;

  // Button `index` becomes the one not pressable and its picture the one shown.
  void ButtonPressed(int index);
  void TickPressed();  // closes the pop-up
  void OpenBook();     // shows `close` and hides `open`

  // Configured.
  std::vector<Ref<GameObject>> selected_btns;    // objects with UI buttons
  std::vector<Ref<GameObject>> selected_images;  // one per button
  Ref<GameObject> popUp;
  Ref<GameObject> close;  // the closed book
  Ref<GameObject> open;   // the open book's starting view
};
