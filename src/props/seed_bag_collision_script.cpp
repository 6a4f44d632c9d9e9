/*
 * Seeds a flower pot from a dragged bag. The collision callback checks pot and bag, copies a seed
 * into the bag's opening, marks the pot and starts SeedInPot, which awaits its moves one after
 * another. m_pour doubles as the busy flag: it is filled at the contact and emptied when the bag
 * is sent home.
 */
#include "props/seed_bag_collision_script.h"

#include "core/tag_names.h"
#include "platform/animation/animator.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/instantiate.h"
#include "platform/object/lifecycle.h"
#include "platform/object/transform.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/time/routine.h"
#include "props/plant_pot.h"
#include "shell/game_manager.h"

namespace {

constexpr Vec3 kOverPot{0.8f, 1.35f, 0};  // from the pot's position
constexpr float kTilt = 120;              // degrees
constexpr float kTiltSeconds = 0.5f;
constexpr float kFallSeconds = 1;

}  // namespace

void SeedBagCollisionScript::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("WaterPot", WaterPot);
  v("Seed", Seed);
  v("SeedTemplate", SeedTemplate);
}

void SeedBagCollisionScript::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(tags::FlowerPot)) return;
  PlantPot* pot = other->GetComponent<PlantPot>();
  if (!pot || pot->isSeedIn) return;
  Debug::Log("collided");
  // A pour under way: the bag, flying over another pot while the player drags something else,
  // would start a second one over it.
  if (m_pour || !LooseWhileDragging(*gameObject())) return;

  // This must follow the drag test above, since it clears ItemMover::selectedItem, which that test
  // compares with the bag.
  m_pour.BeginGoingHome(*gameObject());
  Transform* opening = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  if (GameObject* seedTemplate = SeedTemplate.Get(); seedTemplate && opening) {
    GameObject* seed = Instantiate(seedTemplate, opening->position(), 0, opening);
    seed->SetActive(true);
    Seed = seed;
  }
  // Set at the contact, not at the end of the pour, so a second bag touching this pot meanwhile is
  // turned away.
  pot->isSeedIn = true;
  pot->seedBag = gameObject();
  m_pot = pot;
  StartCoroutine(SeedInPot());
}

Routine SeedBagCollisionScript::SeedInPot() {
  // A pot at (2, 1) brings the bag to (2.8, 2.35); if the pot is gone, the bag pours where it is.
  const Vec3 over = m_pot ? m_pot->transform()->position() + kOverPot : transform()->position();
  co_await m_pour.MoveTo(over, GameManager::gameSpeed);
  co_await m_pour.TiltTo(kTilt, kTiltSeconds);
  if (GameObject* seed = Seed.Get()) {
    // Detached from the bag before its body turns dynamic; otherwise the bag's tilt back would
    // carry the falling seed along.
    seed->transform()->SetParent(nullptr, true);
    if (Rigidbody2D* body = seed->GetComponent<Rigidbody2D>()) body->bodyType = RigidbodyType2D::Dynamic;
  }
  co_await WaitSeconds(kFallSeconds);
  co_await m_pour.TiltTo(0, kTiltSeconds);
  if (GameObject* seed = Seed.Get()) Destroy(seed);
  m_pour.SendHome();
  if (GameObject* can = WaterPot.Get()) {
    if (Animator* animator = can->GetComponent<Animator>()) animator->SetEnabled(true);
  }
}
