/*
 * Runs one pour as a sequence: StartActivity checks the glass and takes hold of everything,
 * StartPouring follows after a delay, PourJuice raises the liquid step by step, and EndPour
 * releases what was held, whether or not the glass was filled. m_glass doubles as the busy mark
 * from the tap until EndPour. The glass, the boxes, the stream and the looped sound are taken
 * together, so a new way out of the pour has to go through EndPour.
 */
#include "activities/juice_handler.h"

#include "characters/is_glass_check.h"
#include "core/camera_controller.h"
#include "core/interactable.h"
#include "core/sound_manager.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr float kStartDelaySeconds = 0.5f;
constexpr float kStepSeconds = 0.1f;
// From height 0 this makes about 40 steps, so some 4 s of pouring after the 0.5 s delay.
constexpr float kStepHeight = 0.01f;  // world units of drawn height per step
constexpr float kFullHeight = 0.4f;
constexpr float kFullBarHeight = 1.15f;

SpriteRenderer* SpriteOf(const Ref<GameObject>& object) {
  GameObject* o = object.Get();
  return o ? o->GetComponent<SpriteRenderer>() : nullptr;
}

void SetDrawnHeight(SpriteRenderer* sprite, float height) {
  if (sprite) sprite->size = Vec2{sprite->size.x, height};
}

void SetDraggable(IsGlassCheck& glass, bool draggable) {
  if (Interactable* interactable = glass.GetComponent<Interactable>()) interactable->isAllowToDrag = draggable;
}

}  // namespace

void JuiceHandler::Fields(FieldVisitor& v) {
  Activity::Fields(v);
  v("juices", juices);
  v("placingObjectOfGlass", placingObjectOfGlass);
  v("index", index);
  v("waterSound", waterSound);
  v("liquid", liquid);
  v("bar", bar);
}

// Invoke in StartActivity asks for StartPouring by this name, so the two strings must match.
void JuiceHandler::Methods(MethodVisitor& v) { v("StartPouring", this, &JuiceHandler::StartPouring); }

void JuiceHandler::StartActivity() {
  CameraController::stop = true;
  Debug::Log("Inside the Juice Boxes");

  // Only reachable when the content leaves this box out of `juices`: a second pour would run beside
  // the first at twice the speed.
  if (m_glass) return;

  const GameObject* place = placingObjectOfGlass.Get();
  if (!place || place->transform()->childCount() == 0) return;
  const Transform* point = place->transform()->GetChild(0);
  // An empty place has 0 children here, and with two or more there is no telling which glass is
  // meant.
  if (point->childCount() != 1) return;
  GameObject* glassObject = point->GetChild(0)->gameObject();
  IsGlassCheck* glass = glassObject->GetComponent<IsGlassCheck>();
  if (!glass || glass->isCheckGlass) return;
  // A glass without this juice's liquid sprite cannot be filled: it is left as it is rather than
  // held for good with the boxes untappable.
  const Transform* glassTransform = glassObject->transform();
  if (index < 0 || index >= glassTransform->childCount()) return;
  GameObject* liquidObject = glassTransform->GetChild(index)->gameObject();
  if (!liquidObject->GetComponent<SpriteRenderer>()) return;

  // The checks that can refuse the tap lie above, so a refusal has nothing to undo but the camera
  // hold, which StopActivity releases.
  SetJuicesTappable(false);
  SetStreamPlaying(true);
  if (SoundManager* sound = SoundManager::instance) sound->PlayLoop(waterSound);
  m_glass = glass;
  SetDraggable(*glass, false);
  liquid = liquidObject;
  Invoke("StartPouring", kStartDelaySeconds);
}

void JuiceHandler::StopActivity() { CameraController::stop = false; }

void JuiceHandler::StartPouring() { StartCoroutine(PourJuice()); }

Routine JuiceHandler::PourJuice() {
  for (;;) {
    co_await WaitSeconds(kStepSeconds);
    // Looked up afresh at each step, as the sprite may have gone during the wait.
    SpriteRenderer* drawn = SpriteOf(liquid);
    // The liquid went away mid-pour: the pour ends unfilled, so nothing stays held.
    if (!drawn) {
      EndPour(false);
      co_return;
    }
    const float h = drawn->size.y + kStepHeight;
    SetDrawnHeight(drawn, h);
    SetDrawnHeight(SpriteOf(bar), h);
    if (h >= kFullHeight) break;
  }
  EndPour(true);
}

void JuiceHandler::EndPour(bool filled) {
  SetStreamPlaying(false);
  if (SoundManager* sound = SoundManager::instance) sound->StopLoop();
  IsGlassCheck* glass = m_glass.Get();
  if (filled) {
    // The last step may overshoot: from 0.395 it reaches 0.405 and is set back to 0.4. The bar had
    // the liquid's height until now and jumps to its own full height.
    SetDrawnHeight(SpriteOf(liquid), kFullHeight);
    SetDrawnHeight(SpriteOf(bar), kFullBarHeight);
    if (glass) glass->isCheckGlass = true;
  }
  if (glass) SetDraggable(*glass, true);
  // Cleared after an unfilled pour too, which leaves isCheckGlass alone, so a later tap can pour
  // again.
  m_glass = nullptr;
  SetJuicesTappable(true);
}

void JuiceHandler::SetJuicesTappable(bool tappable) {
  for (const Ref<GameObject>& box : juices) {
    GameObject* o = box.Get();
    if (!o) continue;
    if (Collider2D* collider = o->GetComponent<Collider2D>()) collider->SetEnabled(tappable);
  }
}

void JuiceHandler::SetStreamPlaying(bool playing) {
  // Without a first child, or a particle system on it, the pour runs the same but shows no stream.
  if (transform()->childCount() == 0) return;
  ParticleSystem* stream = transform()->GetChild(0)->gameObject()->GetComponent<ParticleSystem>();
  if (!stream) return;
  if (playing) {
    stream->Play();
  } else {
    stream->Stop();
  }
}
