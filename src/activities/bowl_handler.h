#pragma once
// The bowl pop-up: the player ticks items with their UI buttons, each at most once; with four
// ticked the confirm button (`tick_btn`) shows, and confirming closes the pop-up and clears every
// tick. The room binds the buttons to these operations by name.

#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"

class BowlHandler : public Component {
  PLAYHOUSE_COMPONENT(BowlHandler)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;

  void ButtonPressed(int index);  // ticks item `index`
  void TickPressed();             // confirms: closes the pop-up and clears it

  // Configured.
  std::vector<Ref<GameObject>> selected_btns;    // objects with UI buttons
  std::vector<Ref<GameObject>> selected_images;  // one per button
  Ref<GameObject> popUp;
  Ref<GameObject> tick_btn;            // the confirm button
  int counter = 0;                     // items ticked so far
  std::vector<Ref<GameObject>> ticks;  // the tick marks, one per button
};
