#pragma once
// Sends cars across an outdoor room without any input: at random intervals a copy of a random car
// template appears at a random height, every car drives towards the x of `box` at a constant speed
// and its tyres spin. Lives on the main camera's object, where the road's end trigger finds it.

#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/time/routine.h"

class CarSpawnerScript : public Component {
  PLAYHOUSE_COMPONENT(CarSpawnerScript)

 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // Configured.
  std::vector<Ref<GameObject>> car;                // the cars on the road, oldest first; the end trigger edits it
  std::vector<Ref<GameObject>> carsToInstantiate;  // templates: a copy starts at its template's world x
  float maxDelay = 0;                              // seconds, longest wait before the next car
  float minDelay = 0;                              // seconds, shortest wait before the next car
  float maxY = 0;                                  // world y, highest a new car appears
  float minY = 0;                                  // world y, lowest
  Ref<GameObject> box;                             // its world x is where every car drives to
  float speed = 0;                                 // world units per second
  float tyreSpeed = 0;                             // degrees per second, given to every tyre's body
  bool instantiateCar = false;                     // a new car is due on the next frame

 private:
  void CreateCar();
  // Waits a random time between minDelay and maxDelay, then makes the next car due.
  Routine SpawnOneCar();
};
