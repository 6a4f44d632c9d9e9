#pragma once
// Sits on an object on a thread (beside its collider): the moment the finger comes down on it,
// every thread in the room is drawn on the drag layer, so the thread is not hidden behind the
// room's objects while the object is carried over them. They go back when the object is home.

#include <vector>

#include "platform/object/component.h"

class GameObject;

class ThreadHandler : public Component {
  PLAYHOUSE_COMPONENT(ThreadHandler)

 public:
  void OnMouseDown() override;

 private:
  std::vector<GameObject*> m_threads;  // reused: a press allocates nothing once it has grown
};

// The line of every active scene object tagged "Thread" goes to sorting layer `layer`; `scratch`
// holds the found objects (reused by the caller).
void PutThreadsOnLayer(const char* layer, std::vector<GameObject*>& scratch);
