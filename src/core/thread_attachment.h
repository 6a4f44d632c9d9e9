#pragma once
// An object tied to a fixed point by a drawn thread: the thread's line joins the object on the
// drag layer while it is carried, and the object never leaves its rectangle. The thread attacher
// (an Interactable with its own drop resolution) derives from this as well; the item mover finds
// it on the dragged Interactable by a cast.

#include "platform/object/handle.h"

class GameObject;

class ThreadAttachment {
 public:
  virtual ~ThreadAttachment() = default;

  Ref<GameObject> thread;  // carries the LineRenderer drawn from the fixed point to the object
  // The rectangle the object is held in while dragged, world units.
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
};
