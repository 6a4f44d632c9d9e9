#pragma once
// A book that opens its panel when tapped: the click is heard, the camera holds still for the
// touch and `book_panel` is shown. The panel closes itself (its own button); the book only opens it.

#include "core/activity.h"
#include "platform/object/handle.h"

class book_open : public Activity {
  PLAYHOUSE_COMPONENT(book_open)

 public:
  void Fields(FieldVisitor& v) override;

  void StartActivity() override;
  // Lets the camera go again, unless the saved "CharacterMode" holds it.
  void StopActivity() override;

  // Configured.
  Ref<GameObject> book_panel;  // shown on a tap
};
