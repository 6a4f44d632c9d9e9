#include "activities/switcher_object.h"

#include "activities/tap_guard.h"
#include "core/camera_controller.h"
#include "core/layer_names.h"
#include "platform/audio/audio_source.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/routine.h"
#include "platform/world/world.h"
#include "shell/game_manager.h"

namespace {

// The object that plays the background music through every scene; the settings panel sets its
// volume too.
constexpr const char* kMusicObject = "BGMusic";

int TappableLayer() {
  World* world = World::CurrentOrNull();
  return world ? world->scenes().settings().PhysicsLayerIndex(physics_layers::TappableObject) : -1;
}

AudioSource* MusicSource() {
  GameObject* music = GameObject::Find(kMusicObject);
  return music ? music->GetComponentInChildren<AudioSource>(true) : nullptr;
}

}  // namespace

void SwitcherObject::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("isParticleSystemBased", isParticleSystemBased);
  v("arrayOfToTurnOn", arrayOfToTurnOn);
  v("arrayOfParticleSystems", arrayOfParticleSystems);
  v("isParticleLoopBased", isParticleLoopBased);
  v("tappingSound", tappingSound);
  v("loopingSound", loopingSound);
  v("audioSourceObject", audioSourceObject);
  v("turnOffBGMusic", turnOffBGMusic);
  v("tmp", tmp);
  v("touchCount", touchCount);
}

void SwitcherObject::Methods(MethodVisitor& v) {
  v("StartActivity", this, &SwitcherObject::StartActivity);
  v("StopActivity", this, &SwitcherObject::StopActivity);
}

void SwitcherObject::Start() {
  audioSourceObject = gameObject()->GetComponent<AudioSource>();
  if (BoxCollider2D* box = gameObject()->GetComponent<BoxCollider2D>()) box->isTrigger = true;
  if (!audioSourceObject) {
    AudioSource* added = gameObject()->AddComponent<AudioSource>();
    added->playOnAwake = false;
    added->loop = true;
    added->SetVolume(GameManager::soundState ? 1.0f : 0.0f);
    audioSourceObject = added;
  }
  if (const int layer = TappableLayer(); layer >= 0) gameObject()->layer = layer;
}

void SwitcherObject::StartActivity() {
  if (TapGuardBlocks(*this)) return;
  CameraController::stop = true;

  if (!isParticleSystemBased) {
    if (touchCount) {
      SwitchOn();
    } else {
      SwitchOff();
    }
    for (const Ref<GameObject>& ref : arrayOfToTurnOn) {
      if (GameObject* object = ref.Get()) object->SetActive(touchCount);
    }
    touchCount = !touchCount;
    return;
  }

  if (isParticleLoopBased) {
    if (touchCount) {
      SwitchOn();
      for (const Ref<ParticleSystem>& ref : arrayOfParticleSystems) {
        if (ParticleSystem* particles = ref.Get()) particles->Play();
      }
    } else {
      SwitchOff();
      for (const Ref<ParticleSystem>& ref : arrayOfParticleSystems) {
        if (ParticleSystem* particles = ref.Get()) particles->Stop();
      }
    }
    touchCount = !touchCount;
    return;
  }

  // One-shot: the first system's duration is how long the sound lasts, so without one there is
  // nothing to time it by and the tap does nothing (the looped sound would never stop).
  const ParticleSystem* first = arrayOfParticleSystems.empty() ? nullptr : arrayOfParticleSystems.front().Get();
  if (!touchCount || !first) return;
  SwitchOn();
  for (const Ref<ParticleSystem>& ref : arrayOfParticleSystems) {
    if (ParticleSystem* particles = ref.Get()) particles->Play();
  }
  // A tap again before the sound ran out restarts it: the earlier stop would cut this one short.
  StopCoroutine(m_soundTimer);
  m_soundTimer = StartCoroutine(TurnOffSoundAfterTime(first->duration));
}

void SwitcherObject::StopActivity() { CameraController::stop = false; }

Routine SwitcherObject::TurnOffSoundAfterTime(float timer) {
  co_await WaitSeconds(timer);
  if (AudioSource* audio = audioSourceObject.Get()) {
    audio->Stop();
    audio->SetClip({});
  }
  RestoreMusic();
}

void SwitcherObject::SwitchOn() {
  if (AudioSource* audio = audioSourceObject.Get()) {
    audio->PlayOneShot(tappingSound);
    audio->SetClip(loopingSound);
    audio->Play();
  }
  if (turnOffBGMusic) SilenceMusic();
}

void SwitcherObject::SwitchOff() {
  if (AudioSource* audio = audioSourceObject.Get()) {
    audio->Stop();
    audio->SetClip({});
  }
  RestoreMusic();
}

void SwitcherObject::SilenceMusic() {
  AudioSource* music = MusicSource();
  if (!music) return;
  // Saved only when this switch is not already holding the music down: a one-shot tap again
  // would otherwise save the 0 it set, and the music would never come back.
  if (!m_musicSilenced) tmp = music->volume;
  m_musicSilenced = true;
  music->SetVolume(0);
}

void SwitcherObject::RestoreMusic() {
  if (!m_musicSilenced) return;
  m_musicSilenced = false;
  if (AudioSource* music = MusicSource()) music->SetVolume(tmp);
}
