/*
 * Collects the active attachments under a root, then resets each through its virtual method, so
 * overrides take effect.
 */
#include "core/thread_attachment.h"

#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"

void ResetThreadAttachmentsIn(const GameObject& root) {
  std::vector<ThreadAttachment*> attached;
  root.GetComponentsInChildren<ThreadAttachment>(attached, false);
  for (ThreadAttachment* a : attached) a->ResetAttacherObject();
}
