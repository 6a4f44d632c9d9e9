/*
 * Turns a scene component's state into calls on the world's audio backend, which holds the voices
 * and knows this source by its handle. Play and PlayOneShot note the volume they send and mark the
 * source as voiced; ApplyVolume compares against that volume, and disabling or destroying stops
 * the source only if it is voiced.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/world/world.h"

void AudioSource::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("clip", clip);
  v("volume", volume);
  v("loop", loop);
  v("playOnAwake", playOnAwake);
  v("mute", mute);
}

void AudioSource::Methods(MethodVisitor& v) {
  v("Play", this, &AudioSource::Play);
  v("Stop", this, &AudioSource::Stop);
}

AudioBackend* AudioSource::Backend() const {
  World* world = World::CurrentOrNull();
  return world ? world->audio() : nullptr;
}

// The name is a view into the game object's string, so a backend that keeps it past the call must
// copy it.
AudioSourceId AudioSource::Id() const {
  return {Handle(), gameObject() ? std::string_view(gameObject()->name) : std::string_view()};
}

float AudioSource::effectiveVolume() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  // A disabled source has been stopped; playing on it would outlive OnDisable. Refuse, and say where.
  Debug::Log(std::string("Audio: cannot ") + what + " on the disabled audio source of " +
             (gameObject() ? gameObject()->name : std::string("?")));
  return false;
}

void AudioSource::OnEnable() {
  // Every enabling plays, not only the first: activating an object is how content starts its sound.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  if (m_voiced) Stop();
}

// A source already stopped by OnDisable has m_voiced cleared, so no second stop reaches the
// backend.
void AudioSource::OnDestroy() {
  if (m_voiced) Stop();
}

void AudioSource::Play() {
  AudioBackend* backend = Backend();
  // A refused play leaves m_sentVolume and m_voiced as they were.
  if (!backend || !clip || !CanPlay("play")) return;
  m_sentVolume = effectiveVolume();
  m_voiced = true;
  backend->Play(Id(), *clip.get(), m_sentVolume, loop);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  AudioBackend* backend = Backend();
  if (!backend || !oneShot || !CanPlay("play a one-shot")) return;
  m_sentVolume = effectiveVolume();
  m_voiced = true;
  backend->PlayOneShot(Id(), *oneShot, m_sentVolume, std::max(volumeScale, 0.0f));
}

void AudioSource::Stop() {
  m_voiced = false;
  if (AudioBackend* backend = Backend()) backend->Stop(Id());
}

bool AudioSource::isPlaying() const {
  const AudioBackend* backend = Backend();
  return backend && backend->IsPlaying(Handle());
}

void AudioSource::SetClip(const AssetRef<AudioClip>& value) {
  if (value == clip && value.path() == clip.path()) return;
  if (isPlaying()) Stop();
  clip = value;
}

void AudioSource::SetVolume(float value) {
  // NaN fails the comparison and becomes 0, where std::clamp would pass it through.
  volume = value > 0 ? std::min(value, 1.0f) : 0.0f;
  ApplyVolume();
}

void AudioSource::SetMute(bool value) {
  mute = value;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  const float v = effectiveVolume();
  // The initial -1 lies outside 0..1, so the first change is sent; muting a source already at 0
  // sends nothing.
  if (v == m_sentVolume) return;
  m_sentVolume = v;
  if (AudioBackend* backend = Backend()) backend->SetVolume(Id(), v);
}
