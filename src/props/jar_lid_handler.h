#pragma once
// A jar whose contents may be taken out and put in only while its lid is off. Its first child is
// the lid slot, where the lid lies as the only child; every frame (unless the game is paused) the
// jar follows it: an empty slot frees the inner area and what is in it, a lid in it locks them.
// What it saw last is saved under the jar's name, read back on the first frame of a room whose own
// saved value is 1.

#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"

class Interactable;

class JarLidHandler : public Component {
  PLAYHOUSE_COMPONENT(JarLidHandler)

 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // Configured.
  Ref<GameObject> itemPlacingObject;  // the inner area: its collider and everything on or below it
  bool stop = false;                  // set once the lid has been seen off; nothing reads it

 private:
  void SetLocked(bool locked);

  std::vector<Interactable*> m_inside;
};
