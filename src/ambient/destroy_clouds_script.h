#pragma once
// The trigger at the end of the road and of the sky: a car or a cloud that enters it leaves its
// spawner's list (the spawners on the main camera's object) and is destroyed; anything else passes.

#include "platform/object/component.h"

class DestroyCloudsScript : public Component {
  PLAYHOUSE_COMPONENT(DestroyCloudsScript)

 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};
