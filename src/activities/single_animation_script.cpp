/*
 * Runs a prop through one tap. StartActivity starts the clip, sound and effect and switches the
 * collider off; EndAnimation, called by name, stops them and switches it back on. In between,
 * Update reads isHallicopterPressed, which those two set and clear, to keep the rotor turning.
 * Child objects are found by fixed index, so the order of the prop's children in the scene
 * matters.
 */
#include "activities/single_animation_script.h"

#include <string_view>

#include "core/camera_controller.h"
#include "core/interactable.h"
#include "core/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace {

constexpr std::string_view kHelicopter = "HelliCopter";  // the content's spelling
constexpr int kFlyingAnimatorChild = 4;
constexpr int kRotorChild = 6;
constexpr int kSeatHolderChild = 1;  // the seat is this child's first child
constexpr float kNumberDelaySeconds = 1.4f;

// Takes a null parent and an index out of range, so calls can be nested: the seat lookup in Rider
// gives null when either step is missing.
Transform* ChildAt(const Transform* t, int index) {
  if (!t || index < 0 || index >= t->childCount()) return nullptr;
  return t->GetChild(index);
}

void PlayOnce(const AssetRef<AudioClip>& clip) {
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(clip);
}

}  // namespace

void SingleAnimationScript::Fields(FieldVisitor& v) {
  Activity::Fields(v);
  v("speed", speed);
  v("animationClipToPlay", animationClipToPlay);
  v("hammerSound", hammerSound);
  v("numberSound", numberSound);
  v("isHallicopterPressed", isHallicopterPressed);
  v("particlePS", particlePS);
  v("hammerParticle", hammerParticle);
}

void SingleAnimationScript::Methods(MethodVisitor& v) {
  v("EndAnimation", this, &SingleAnimationScript::EndAnimation);
  v("AllowDrag", this, &SingleAnimationScript::AllowDrag);
  v("StopDrag", this, &SingleAnimationScript::StopDrag);
  v("PlaySound", this, &SingleAnimationScript::PlaySound);
  v("PlayParticleSystem", this, &SingleAnimationScript::PlayParticleSystem);
  v("HammerParticle", this, &SingleAnimationScript::HammerParticle);
  v("SoundNumber", this, &SingleAnimationScript::SoundNumber);
}

void SingleAnimationScript::Update() {
  const bool drive = isHallicopterPressed && IsHelicopter();
  if (!drive) {
    // Ends the spell, so the log line is written again the next time the rotor is driven.
    m_rotorDriven = false;
    return;
  }
  // Once per spell rather than every frame: a line a frame would fill the small log file in minutes.
  if (!m_rotorDriven) Debug::Log("Inside mini fan True");
  m_rotorDriven = true;
  // `speed` is read again on each driven frame, so a change to it takes effect during the flight.
  if (Rigidbody2D* rotor = Rotor()) rotor->angularVelocity = speed;
}

void SingleAnimationScript::StartActivity() {
  CameraController::stop = true;
  // Without an animator or a clip the rest of the tap still runs, collider switch included.
  if (Animator* animator = GetComponent<Animator>(); animator && animationClipToPlay)
    animator->Play(animationClipToPlay->name);
  if (SoundManager* sound = SoundManager::instance) PlayOnce(sound->buttonClick);
  SetColliderEnabled(false);
  if (AudioSource* own = GetComponent<AudioSource>()) own->Play();
  if (IsHelicopter()) {
    // With its default of true, the flag needs setting here only after an EndAnimation has cleared
    // it.
    isHallicopterPressed = true;
    Debug::Log("Inside Start Activity True");
    SetFlyingAnimatorEnabled(true);
  }
  if (ParticleSystem* effect = particlePS.Get()) effect->Play();
}

// Releases the camera and nothing else: the clip, the sound and the collider wait for
// EndAnimation.
void SingleAnimationScript::StopActivity() { CameraController::stop = false; }

void SingleAnimationScript::EndAnimation() {
  SetColliderEnabled(true);
  if (Animator* animator = GetComponent<Animator>()) animator->ResetToDefaultPose();
  if (AudioSource* own = GetComponent<AudioSource>()) own->Stop();
  if (ParticleSystem* effect = particlePS.Get()) effect->Stop();
  // The steps below reach children 4 and 6 by index, and on another prop those may be unrelated
  // objects.
  if (!IsHelicopter()) return;
  isHallicopterPressed = false;
  Debug::Log("Inside Stop Activity False");
  SetFlyingAnimatorEnabled(false);
  // Once the flag is clear, Update stops writing the velocity but does not reset it, so it is
  // zeroed here.
  if (Rigidbody2D* rotor = Rotor()) rotor->angularVelocity = 0;
}

// The rider is looked up afresh on each call, so it must still be alone on the seat for this to
// give back what StopDrag took.
void SingleAnimationScript::AllowDrag() {
  if (Interactable* rider = Rider()) rider->isAllowToDrag = true;
}

void SingleAnimationScript::StopDrag() {
  if (Interactable* rider = Rider()) rider->isAllowToDrag = false;
}

void SingleAnimationScript::PlaySound() {
  if (AudioSource* own = GetComponent<AudioSource>()) own->Play();
}

void SingleAnimationScript::PlayParticleSystem() {
  if (ParticleSystem* effect = particlePS.Get()) effect->Play();
}

void SingleAnimationScript::HammerParticle() {
  if (ParticleSystem* effect = hammerParticle.Get()) effect->Play();
  PlayOnce(hammerSound);
  // Scheduled by name, so the string has to match the one registered in Methods.
  Invoke("SoundNumber", kNumberDelaySeconds);
}

void SingleAnimationScript::SoundNumber() { PlayOnce(numberSound); }

// An exact match on the scene object's name: renaming the object turns the rotor handling off.
bool SingleAnimationScript::IsHelicopter() const { return gameObject()->name == kHelicopter; }

Rigidbody2D* SingleAnimationScript::Rotor() const {
  Transform* rotor = ChildAt(transform(), kRotorChild);
  return rotor ? rotor->gameObject()->GetComponent<Rigidbody2D>() : nullptr;
}

void SingleAnimationScript::SetFlyingAnimatorEnabled(bool enabled) {
  Transform* child = ChildAt(transform(), kFlyingAnimatorChild);
  if (!child) return;
  if (Animator* animator = child->gameObject()->GetComponent<Animator>()) animator->SetEnabled(enabled);
}

void SingleAnimationScript::SetColliderEnabled(bool enabled) {
  if (Collider2D* collider = GetComponent<Collider2D>()) collider->SetEnabled(enabled);
}

Interactable* SingleAnimationScript::Rider() const {
  const Transform* seat = ChildAt(ChildAt(transform(), kSeatHolderChild), 0);
  if (!seat || seat->childCount() != 1) return nullptr;
  const GameObject* rider = seat->GetChild(0)->gameObject();
  // A character's own component first: its root may carry other interactables beside it.
  if (Interactable* character = FindCharacterManager(rider)) return character;
  return rider->GetComponent<Interactable>();
}
