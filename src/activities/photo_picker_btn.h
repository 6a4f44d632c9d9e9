#pragma once
// A picture chooser: its children are the small pictures, one shown at a time by the room; a tap
// shows the big picture (`pics`) that belongs to the small one shown now.

#include <vector>

#include "core/activity.h"
#include "platform/object/handle.h"

class PhotoPickerBtn : public Activity {
  PLAYHOUSE_COMPONENT(PhotoPickerBtn)

 public:
  void Fields(FieldVisitor& v) override;

  void StartActivity() override;  // shows the big picture of the child shown now
  void StopActivity() override;   // releases the camera lock

  // Configured.
  std::vector<Ref<GameObject>> pics;  // the big pictures, one per child
  int active_index = 0;               // the child last found shown; kept when none is
};
