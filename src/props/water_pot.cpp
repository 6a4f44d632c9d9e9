/*
 * Runs one pour as a chain: the contact starts MoveAndTilt, which schedules WaterDelay, which
 * schedules Delay, which starts TiltBackAndGoHome. The steps share m_pour, which tells whether a
 * pour is under way, and tmp, which holds the pot from the contact to the flower. Both are set
 * before the first coroutine starts, as it reads them at once.
 */
#include "props/water_pot.h"

#include "core/tag_names.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collision_2d.h"
#include "platform/time/routine.h"
#include "props/plant_pot.h"
#include "shell/game_manager.h"

namespace {

constexpr Vec3 kOverPot{1, 2, 0};  // from the pot's position
constexpr float kTilt = 80;        // degrees
constexpr float kTiltSeconds = 0.5f;
constexpr float kWaterSeconds = 1.5f;
constexpr float kBeforeTiltBackSeconds = 1;
constexpr float kTiltBackSeconds = 1;

}  // namespace

void WaterPot::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("WaterPS", WaterPS);
  v("tmp", tmp);
}

void WaterPot::Methods(MethodVisitor& v) {
  v("WaterDelay", this, &WaterPot::WaterDelay);
  v("Delay", this, &WaterPot::Delay);
}

void WaterPot::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(tags::FlowerPot)) return;
  PlantPot* pot = other->GetComponent<PlantPot>();
  if (!pot || !pot->isSeedIn || pot->isWaterIn) return;
  Debug::Log("collided");
  // A pour under way: the can, flying over another pot while the player drags something else,
  // would start a second one over it.
  if (m_pour || !LooseWhileDragging(*gameObject())) return;

  m_pour.BeginGoingHome(*gameObject());
  // Marked before the can moves, so a further contact with this pot during the flight fails the
  // isWaterIn test above.
  pot->isWaterIn = true;
  tmp = other;
  StartCoroutine(MoveAndTilt());
}

Routine WaterPot::MoveAndTilt() {
  // Worked out once, from where the pot stands as the coroutine begins: a pot at (3, -1, 0) sends
  // the can to (4, 1, 0). With no pot the can tilts where it is.
  const Vec3 over = tmp ? tmp->transform()->position() + kOverPot : transform()->position();
  co_await m_pour.MoveTo(over, GameManager::gameSpeed);
  co_await m_pour.TiltTo(kTilt, kTiltSeconds);
  if (ParticleSystem* water = WaterPS.Get()) water->Play();
  Invoke("WaterDelay", kWaterSeconds);
}

void WaterPot::WaterDelay() {
  if (!m_pour) return;
  if (ParticleSystem* water = WaterPS.Get()) water->Stop();
  Invoke("Delay", kBeforeTiltBackSeconds);
}

void WaterPot::Delay() {
  if (!m_pour) return;
  StartCoroutine(TiltBackAndGoHome());
}

Routine WaterPot::TiltBackAndGoHome() {
  co_await m_pour.TiltTo(0, kTiltBackSeconds);
  m_pour.SendHome();
  // The pot may have gone during the waits, so the handle is read again here.
  if (GameObject* pot = tmp.Get()) {
    if (PlantPot* plantPot = pot->GetComponent<PlantPot>()) plantPot->ShowFlower();
  }
}
