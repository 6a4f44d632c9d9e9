#include "platform/audio/audio_backend.h"

#include <algorithm>

void AudioBackend::PauseAll() {
  if (m_paused) return;
  m_paused = true;
  ApplyPause(true);
}

void AudioBackend::ResumeAll() {
  if (!m_paused) return;
  m_paused = false;
  ApplyPause(false);
}

void AudioBackend::SetListenerVolume(float volume) {
  // NaN reads as silence rather than slipping through the clamp.
  const float clamped = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
  if (clamped == m_listenerVolume) return;  // no change: nothing to apply or log
  m_listenerVolume = clamped;
  ApplyListenerVolume(m_listenerVolume);
}
