#include "props/tea_pot.h"

#include <string_view>

#include "characters/is_glass_check.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "platform/audio/audio_source.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/time/routine.h"
#include "platform/tween/tween_shortcuts.h"

namespace {

// Names the content gives: what the teapot pours into, and the teapot that pours at the kitchen
// table's glass (any other teapot pours at the counter's).
constexpr std::string_view kGlass = "glass";
constexpr std::string_view kTablePot = "Tea Pot";
constexpr Vec3 kTablePourPlace{-0.25f, -2.5f, 0};
constexpr Vec3 kCounterPourPlace{-3.3f, -2.1f, 0};
constexpr float kTilt = 40;  // degrees
constexpr float kStepSeconds = 1;
constexpr float kTeaSeconds = 1.5f;

void SetDraggable(GameObject* object, bool draggable) {
  if (!object) return;
  if (Interactable* interactable = object->GetComponent<Interactable>()) interactable->isAllowToDrag = draggable;
}

}  // namespace

void TeaPot::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("TeaPS", TeaPS);
  v("Tea", Tea);
}

void TeaPot::Methods(MethodVisitor& v) { v("WaterDelay", this, &TeaPot::WaterDelay); }

void TeaPot::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* glass = collision.gameObject();
  if (!glass || glass->name != kGlass || m_pour || !LooseWhileDragging(*gameObject())) return;
  // The drag ends here, poured or not: a full glass leaves the teapot where it touched it.
  ItemMover::selectedItem = nullptr;
  IsGlassCheck* full = glass->GetComponent<IsGlassCheck>();
  // A glass that cannot say whether it is full is not poured into.
  if (!full || full->isCheckGlass) {
    OpenOwnAreas(*gameObject());
    return;
  }

  SetDraggable(glass, false);
  m_pour.BeginGoingHome(*gameObject());
  full->isCheckGlass = true;
  StartCoroutine(Pour(Ref<GameObject>(glass)));
}

Routine TeaPot::Pour(Ref<GameObject> glass) {
  co_await m_pour.MoveTo(gameObject()->name == kTablePot ? kTablePourPlace : kCounterPourPlace, kStepSeconds);
  co_await m_pour.TiltTo(kTilt, kStepSeconds);
  PlayStream(true);
  if (GameObject* tea = Tea.Get()) {
    co_await Until(DOScale(tea->transform(), 1.0f, kTeaSeconds));
  } else {
    co_await WaitSeconds(kTeaSeconds);
  }
  PlayStream(false);
  SetDraggable(glass.Get(), true);
  Invoke("WaterDelay", kStepSeconds);
}

void TeaPot::PlayStream(bool on) {
  ParticleSystem* stream = TeaPS.Get();
  if (!stream) return;
  // The pour is heard through a sound the content gives the stream itself, so it starts and stops
  // with what is seen; a stream without one pours silently.
  AudioSource* sound = stream->GetComponent<AudioSource>();
  if (on) {
    stream->Play();
    if (sound) sound->Play();
  } else {
    stream->Stop();
    if (sound) sound->Stop();
  }
}

void TeaPot::WaterDelay() {
  if (!m_pour) return;
  StartCoroutine(TiltBackAndGoHome());
}

Routine TeaPot::TiltBackAndGoHome() {
  co_await m_pour.TiltTo(0, kStepSeconds);
  m_pour.SendHome();
  if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) Destroy(body);
  SetEnabled(false);
}
