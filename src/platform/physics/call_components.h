#pragma once
// Calls a call-out on every enabled component of an object, in component order, as the frame loop
// does: by index and through the object's handle, so a call-out that adds components, or unloads
// the scene, ends the walk safely. Components added during the walk wait for the next call.

#include <cstddef>

#include "platform/object/game_object.h"

template <class F>
void CallEnabledComponents(GameObject* object, F&& call) {
  if (!object) return;
  const Ref<GameObject> ref(object);
  const size_t count = object->components().size();
  for (size_t i = 0; i < count; ++i) {
    GameObject* go = ref.Get();
    if (!go || i >= go->components().size()) return;
    Component* c = go->components()[i].get();
    if (c->isActiveAndEnabled()) call(c);
  }
}
