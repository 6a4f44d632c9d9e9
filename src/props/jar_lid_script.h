#pragma once
// The lid place of a coin box, on the scene object of its placement area. A lid arriving at its
// point closes the box: the lid and the coins in the box stay put, the box's opening takes no coin,
// and GameManager::lidOff is cleared so that a lid may be tapped off again (LidHandler).

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"

class JarLidScript : public Component {
  PLAYHOUSE_COMPONENT(JarLidScript)

 public:
  void Fields(FieldVisitor& v) override;
  // Listens to the area's placed event while active.
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // The area's placed event: `parentX` holds the lid just placed as its first child.
  void OnObjectPlaced(Transform* parentX);

  // Configured.
  Ref<GameObject> coinBox;         // the box's slot holder: each child a slot for one coin
  Ref<GameObject> coinCollider;    // the box's opening, shut while the lid is on
  AssetRef<AudioClip> lidOnSound;  // as a lid is put on

 private:
  void HoldCoins();
};
