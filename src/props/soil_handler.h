#pragma once
// A soil bed. A seed bag (tag "seedBag") held against it tips a seed into the soil and is flown
// to the room's bag place, where drop resolution takes it; a water bucket (tag "waterBucket") held
// against the seeded bed pours for a while, goes to the bucket place likewise, and the plant then
// plays its growing animation for the rest of the visit. Contacts that do not fit the bed's state
// are ignored, and so are contacts while a pour runs on the bed.
//
// The bag's seed is child 0 of child 0 of its child 0; the bucket's water is every particle
// system in it. The bed's child 0 carries a collider that is on only while a seed is tipped in.

#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"

class ParticleSystem;
class Routine;

class SoilHandler : public Component {
  PLAYHOUSE_COMPONENT(SoilHandler)

 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  // The two pours; `tmp` is the bag or the bucket.
  Routine PutSeed(Ref<GameObject> tmp);
  Routine PourWater(Ref<GameObject> tmp);

  // Configured.
  Ref<GameObject> plant;                 // its animator plays the growing animation once the soil is watered
  Ref<GameObject> barImage;              // kept for the content; nothing reads it
  float diffAmount = 0;                  // likewise
  float maxAmount = 0;                   // likewise
  AssetRef<AudioClip> waterShowerSound;  // looped while the bucket pours
  bool soilOccupied = false;             // a seed is in the soil
  bool cultivatingSoil = false;          // the soil has been watered
  bool plantGrown = false;               // never set: while false a watered bed keeps its plant's animator on
  Ref<GameObject> seed;                  // the seed tipped in; destroyed when the soil is watered
  bool doOnce = false;                   // kept for the content; nothing reads these four
  bool doOnce1 = false;
  bool doOnce2 = false;
  bool doOnce3 = false;
  float fillAmount = 0;  // 0 when the bed starts; nothing else reads it

 private:
  // The bag or bucket being poured, none between pours: a second one arriving meanwhile would tip
  // a second seed (which nothing would ever take away) or water twice. A prop gone mid-pour ends
  // the pour with it.
  Ref<GameObject> m_pouring;
  std::vector<ParticleSystem*> m_water;  // the bucket's particle systems, reused
};
