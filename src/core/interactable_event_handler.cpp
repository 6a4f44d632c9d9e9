/*
 * Turns the touch events of the Interactable on the same object into a turn, particles and a sound
 * loop, subscribing while enabled and measuring on Start the angle that EndEffect turns back to.
 */
#include "core/interactable_event_handler.h"

#include "core/interactable.h"
#include "core/sound_manager.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/tween/tween_shortcuts.h"

void InteractableEventHandler::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("rotationAngle", rotationAngle);
  v("initialAngle", initialAngle);
  v("grainPS", grainPS);
  v("soundToPlay", soundToPlay);
}

void InteractableEventHandler::Methods(MethodVisitor& v) {
  v("StartEffect", this, &InteractableEventHandler::StartEffect);
  v("EndEffect", this, &InteractableEventHandler::EndEffect);
}

void InteractableEventHandler::OnEnable() {
  Interactable* interactable = GetComponent<Interactable>();
  if (!interactable) return;
  m_listenedTo = interactable;
  interactable->OnTouchDown.Add(this, &InteractableEventHandler::StartEffect);
  interactable->OnTouchEnded.Add(this, &InteractableEventHandler::EndEffect);
}

void InteractableEventHandler::OnDisable() {
  // Takes the handle kept by OnEnable rather than looking the component up again, so the listeners
  // come off the same Interactable they were added to; if that has gone, there is nothing to
  // remove.
  Interactable* interactable = m_listenedTo.Get();
  m_listenedTo.Reset();
  if (!interactable) return;
  interactable->OnTouchDown.Remove(this, &InteractableEventHandler::StartEffect);
  interactable->OnTouchEnded.Remove(this, &InteractableEventHandler::EndEffect);
}

void InteractableEventHandler::Start() { initialAngle = transform()->rotation(); }

void InteractableEventHandler::StartEffect() {
  DORotate(transform(), rotationAngle, kTurnSeconds);
  if (ParticleSystem* particles = grainPS.Get()) particles->Play();
  if (soundToPlay && SoundManager::instance) SoundManager::instance->PlayLoop(soundToPlay);
}

void InteractableEventHandler::EndEffect() {
  DORotate(transform(), initialAngle, kTurnBackSeconds);
  if (ParticleSystem* particles = grainPS.Get()) particles->Stop();
  // StopLoop names no clip, so the soundToPlay test keeps an object without a sound from stopping
  // a loop it did not start.
  if (soundToPlay && SoundManager::instance) SoundManager::instance->StopLoop();
}
