#pragma once
// Sends clouds across the sky the way the car spawner sends cars, without sound or tyres: at random
// intervals a copy of a random cloud template appears at a random height and every cloud drifts
// towards the x of `box`. Lives on the main camera's object, where the sky's end trigger finds it.

#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/time/routine.h"

class CloudAnimation : public Component {
  PLAYHOUSE_COMPONENT(CloudAnimation)

 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // Configured.
  std::vector<Ref<GameObject>> clouds;               // the clouds moving, oldest first; the end trigger edits it
  std::vector<Ref<GameObject>> cloudsToInstantiate;  // templates: a copy starts at its template's world x
  float maxDelay = 0;                                // seconds, longest wait before the next cloud
  float minDelay = 0;                                // seconds, shortest wait before the next cloud
  float maxY = 0;                                    // world y, highest a new cloud appears
  float minY = 0;                                    // world y, lowest
  Ref<GameObject> box;                               // its world x is where every cloud drifts to
  float speed = 0;                                   // world units per second
  bool instantiateCloud = false;                     // a new cloud is due on the next frame

 private:
  void CreateCloud();
  // Waits a random time between minDelay and maxDelay, then makes the next cloud due.
  Routine AddNextCloud();
};
