#pragma once
// An object tied to a fixed point by a drawn thread: the thread's line joins the object on the
// drag layer while it is carried, and the object never leaves its rectangle. The thread attacher
// (an Interactable with its own drop resolution) derives from this as well; the item mover finds
// it on the dragged Interactable by a cast.
//
// A character going back into the bar, and the bar closing, put every attached object they carry
// back where it hangs (ResetAttacherObject); the characters reach the attacher only through this.

#include "platform/object/handle.h"

class GameObject;

class ThreadAttachment {
 public:
  virtual ~ThreadAttachment() = default;

  // Back to where it hangs from its fixed point; the thread attacher overrides it.
  virtual void ResetAttacherObject() {}

  Ref<GameObject> thread;  // carries the LineRenderer drawn from the fixed point to the object
  // The rectangle the object is held in while dragged, world units.
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
};

// ResetAttacherObject() on every attached object in `root`'s hierarchy (active objects only).
void ResetThreadAttachmentsIn(const GameObject& root);
