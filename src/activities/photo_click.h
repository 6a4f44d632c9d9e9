#pragma once
// A camera: its children are its views, one shown at a time by the room; a tap flashes and shows
// the photo (`pics`) that belongs to the view shown now, and hides the other photos.

#include <vector>

#include "core/activity.h"
#include "platform/object/handle.h"

class ParticleSystem;

class Photo_Click : public Activity {
  PLAYHOUSE_COMPONENT(Photo_Click)

 public:
  void Fields(FieldVisitor& v) override;

  void StartActivity() override;  // takes the photo
  void StopActivity() override;   // releases the camera lock

  // Configured.
  std::vector<Ref<GameObject>> pics;  // the photos, one per child
  int active_index = 0;               // the child last found shown; kept when none is
  Ref<ParticleSystem> flash;
};
