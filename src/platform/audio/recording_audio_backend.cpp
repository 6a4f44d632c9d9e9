/*
 * Simulates playback with clocks instead of sound: each play fills a Voice with its start and
 * length, and whether it still sounds is worked out on demand by comparing PlayClock with those.
 * Nothing ticks the voices, so one that ran out stays `live` until it is stopped, replaced or its
 * slot is reused, and queries go through IsSounding. Separately, Log appends a record of each
 * call, stamped with game time, while voices run on real time.
 */
#include "platform/audio/recording_audio_backend.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/time/time.h"

const char* AudioEventName(AudioEvent event) {
  switch (event) {
    case AudioEvent::Play: return "Play";
    case AudioEvent::OneShot: return "OneShot";
    case AudioEvent::Stop: return "Stop";
    case AudioEvent::Volume: return "Volume";
    case AudioEvent::ListenerVolume: return "ListenerVolume";
    case AudioEvent::Pause: return "Pause";
    case AudioEvent::Resume: return "Resume";
  }
  // Reached only by a value cast from outside the enumerators.
  return "?";
}

// Stands still during a pause. Paused at 10 it reads 10; resumed at 14, m_pausedTotal becomes 4,
// so at 15 it reads 11.
double RecordingAudioBackend::PlayClock() const {
  const double now = isPaused() ? m_pausedAt : Time::realtimeAsDouble();
  return now - m_pausedTotal;
}

// A voice started at 10 with duration 1 is over once the clock reads 11; one of duration 0 never
// sounds unless it loops.
bool RecordingAudioBackend::IsSounding(const Voice& v) const {
  return v.live && (v.loop || PlayClock() < v.startedAt + v.duration);
}

float RecordingAudioBackend::EffectiveVolume(const Voice& v) const {
  return std::clamp(v.volume * v.scale, 0.0f, 1.0f) * listenerVolume();
}

bool RecordingAudioBackend::Matches(const Voice& v, std::string_view sourceOrClip) {
  return v.sourceName == sourceOrClip || v.clip == sourceOrClip;
}

// May return a voice whose clip has already run out, so Play asks IsSounding before it logs a
// stop.
RecordingAudioBackend::Voice* RecordingAudioBackend::MainVoice(HandleId source) {
  for (Voice& v : m_voices)
    if (v.live && !v.oneShot && v.source == source) return &v;
  return nullptr;
}

RecordingAudioBackend::Voice& RecordingAudioBackend::StartVoice(AudioSourceId source, const AudioClip& clip, float volume) {
  // A slot whose sound has ended is reused, so a steady stream of plays stops growing the list.
  auto free = std::find_if(m_voices.begin(), m_voices.end(), [this](const Voice& v) { return !IsSounding(v); });
  // emplace_back may move the voices, so pointers into m_voices taken earlier are invalid from
  // here on; Play is done with `old` by then.
  Voice& v = free != m_voices.end() ? *free : m_voices.emplace_back();
  v.source = source.handle;
  v.sourceName.assign(source.name);
  v.clip.assign(clip.path);
  v.startedAt = PlayClock();
  v.duration = clip.isDurationKnown() ? clip.duration : kUnknownDuration;
  v.volume = volume;
  // A reused slot still holds its last sound's settings, so they are reset to a plain main voice;
  // the callers then set loop, scale or oneShot.
  v.scale = 1;
  v.loop = false;
  v.oneShot = false;
  v.live = true;
  return v;
}

void RecordingAudioBackend::Log(AudioEvent event, std::string_view source, std::string_view clip, float volume, bool loop) {
  AudioRecord& r = m_records.emplace_back();
  r.event = event;
  r.time = Time::timeAsDouble();
  r.frame = Time::frameCount();
  r.source.assign(source);
  r.clip.assign(clip);
  r.volume = volume;
  r.loop = loop;
}

void RecordingAudioBackend::Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop) {
  if (Voice* old = MainVoice(source.handle)) {
    // Replacing a sound that still plays is logged as its stop, so the log reads as what was heard.
    if (IsSounding(*old)) Log(AudioEvent::Stop, source.name, old->clip, old->volume, false);
    old->live = false;
  }
  Voice& v = StartVoice(source, clip, volume);
  v.loop = loop;
  Log(AudioEvent::Play, source.name, clip.path, volume, loop);
}

void RecordingAudioBackend::PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume, float volumeScale) {
  Voice& v = StartVoice(source, clip, volume);
  v.scale = volumeScale;
  v.oneShot = true;
  // Logged without clamping: volume 0.5 at scale 3 is recorded as 1.5, though EffectiveVolume caps
  // it at 1.
  Log(AudioEvent::OneShot, source.name, clip.path, volume * volumeScale, false);
}

void RecordingAudioBackend::Stop(AudioSourceId source) {
  // A view into the voice's own string, which stays valid because the loop only clears `live`.
  std::string_view stopped;
  for (Voice& v : m_voices) {
    if (!v.live || v.source != source.handle) continue;
    if (!v.oneShot && IsSounding(v)) stopped = v.clip;
    v.live = false;
  }
  // Logged even when nothing was playing; the clip is then empty, as it is when only one-shots
  // were stopped.
  Log(AudioEvent::Stop, source.name, stopped, 0, false);
}

void RecordingAudioBackend::SetVolume(AudioSourceId source, float volume) {
  for (Voice& v : m_voices)
    if (v.live && v.source == source.handle) v.volume = volume;
  Log(AudioEvent::Volume, source.name, {}, volume, false);
}

bool RecordingAudioBackend::IsPlaying(HandleId source) const {
  for (const Voice& v : m_voices)
    if (!v.oneShot && v.source == source && IsSounding(v)) return true;
  return false;
}

int RecordingAudioBackend::Count(AudioEvent event, std::string_view sourceOrClip) const {
  int n = 0;
  for (const AudioRecord& r : m_records)
    if (r.event == event && (sourceOrClip.empty() || r.source == sourceOrClip || r.clip == sourceOrClip)) ++n;
  return n;
}

bool RecordingAudioBackend::IsPlaying(std::string_view sourceOrClip) const {
  for (const Voice& v : m_voices)
    if (Matches(v, sourceOrClip) && IsSounding(v)) return true;
  return false;
}

bool RecordingAudioBackend::IsAudible(std::string_view sourceOrClip) const { return AudibleVolume(sourceOrClip) > 0; }

float RecordingAudioBackend::AudibleVolume(std::string_view sourceOrClip) const {
  // Paused voices still count as sounding, so silence during a pause has to be decided here.
  if (isPaused()) return 0;
  float loudest = 0;
  for (const Voice& v : m_voices)
    if (Matches(v, sourceOrClip) && IsSounding(v)) loudest = std::max(loudest, EffectiveVolume(v));
  return loudest;
}

// Pause and resume must alternate: a second pause would move m_pausedAt, and a second resume would
// add the same span to m_pausedTotal again.
void RecordingAudioBackend::ApplyPause(bool paused) {
  const double now = Time::realtimeAsDouble();
  if (paused)
    m_pausedAt = now;
  else
    m_pausedTotal += now - m_pausedAt;
  Log(paused ? AudioEvent::Pause : AudioEvent::Resume, {}, {}, 0, false);
}

void RecordingAudioBackend::ApplyListenerVolume(float volume) { Log(AudioEvent::ListenerVolume, {}, {}, volume, false); }
