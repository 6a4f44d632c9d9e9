#pragma once
// A coin. Dragged against a coin box's opening from above, it is taken from the finger, drops onto
// the opening and jumps into the box's first free slot (GameManager::gameSpeed seconds each); with
// every slot taken it goes home instead. Dragged against a vending machine's coin slot, it slides
// into the machine behind its mask, is gone, and the machine's items may be tapped. The contact is
// the physics engine's collision begin, so the coin carries a (kinematic) rigid body.

#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"

class SpriteRenderer;

class JarHandler : public Component {
  PLAYHOUSE_COMPONENT(JarHandler)

 public:
  void Fields(FieldVisitor& v) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  // Configured.
  Ref<GameObject> coinBoxCollider;                      // the box's opening; a partner of its name counts
  std::vector<Ref<GameObject>> vendingMachineCollider;  // machines' coin slots, matched by name
  Ref<GameObject> coinPoint;                            // kept for the content; nothing reads it
  Ref<GameObject> objectIndicator;                      // hidden when the coin goes into a machine
  Ref<GameObject> coinObject;                           // the box's slot holder: each child one slot
  Ref<GameObject> frontObject;                          // kept for the content; nothing reads it
  Ref<GameObject> backObject;                           // the box's back: the coin is drawn just above it
  AssetRef<AudioClip> coinSound;                        // when a machine has taken the coin

 private:
  // The coin box: from above the opening into the first free slot.
  void IntoCoinBox(GameObject& opening);
  void OverOpening();
  void IntoSlot(Transform& slot);
  // The vending machine whose coin slot is `slot`.
  void IntoVendingMachine(Collider2D& slot);
  void InsideMachine(Transform& point, Ref<GameObject> machineItems);
  void TakenByMachine(Ref<GameObject> machineItems);
  // Taken from the finger: the item mover lets go without a drop, and the coin stays put meanwhile.
  void TakeFromFinger();

  std::vector<SpriteRenderer*> m_sprites;
};
