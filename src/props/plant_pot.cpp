/*
 * Grows one of the pot's child flowers, picked by the seed bag's name, and plays a burst at its
 * position once the tween completes. ShowFlower reads seedBag when called, so the bag must be set
 * before.
 */
#include "props/plant_pot.h"

#include <string_view>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/tween/tween_shortcuts.h"

namespace {

constexpr float kFlowerSeconds = 1;
constexpr int kFlowers = 5;

// The flower a bag's name selects: "1" to "5" are children 0 to 4; −1 for any other name.
int FlowerIndex(std::string_view bagName) {
  // For example "3" gives 2, while "0", "6" and "12" all give −1.
  if (bagName.size() != 1 || bagName[0] < '1' || bagName[0] > '0' + kFlowers) return -1;
  return bagName[0] - '1';
}

}  // namespace

void PlantPot::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("EndPS", EndPS);
  v("isSeedIn", isSeedIn);
  v("isWaterIn", isWaterIn);
  v("seedBag", seedBag);
}

void PlantPot::Methods(MethodVisitor& v) { v("ShowFlower", this, &PlantPot::ShowFlower); }

void PlantPot::ShowFlower() {
  GameObject* bag = seedBag.Get();
  if (!bag) return;
  const int index = FlowerIndex(bag->name);
  if (index < 0 || index >= transform()->childCount()) return;
  Transform* flower = transform()->GetChild(index);
  // Handles, not raw pointers, go into the callback: it runs a second later, when the flower or
  // the particle system may be gone.
  const Ref<Transform> shown(flower);
  const Ref<ParticleSystem> burst = EndPS;
  DOScale(flower, 1.0f, kFlowerSeconds).OnComplete([shown, burst] {
    Transform* at = shown.Get();
    ParticleSystem* ps = burst.Get();
    if (!at || !ps) return;
    ps->transform()->SetPosition(at->position());
    ps->Play();
  });
}
