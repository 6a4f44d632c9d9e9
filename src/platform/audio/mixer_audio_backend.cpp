/*
 * Plays each sound on its own SDL_mixer channel and mirrors those channels in m_channels, where an
 * entry's index is the mixer's channel number. Play and PlayOneShot both go through Start, which
 * fetches the decoded chunk, finds a channel and records who owns it; Stop, SetVolume and
 * IsPlaying then search the entries by source handle. The mixer ends sounds without telling this
 * class, so `used` is checked together with Mix_Playing wherever it matters whether a sound still
 * runs.
 */
#include "platform/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/log/debug_log.h"

MixerAudioBackend::MixerAudioBackend(std::string assetsDir, int initialChannels) : m_assetsDir(std::move(assetsDir)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() + "); the game plays silent");
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);  // WAV needs no codec; a missing one shows when a clip fails to decode
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Debug::LogWarning(std::string("Audio: the sound device did not open (") + Mix_GetError() + "); the game plays silent");
    // Undone here because the destructor returns at once when m_open is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  m_open = true;
  Uint16 format = 0;
  // The device may open with another rate or channel count than requested, and chunks are
  // converted to what it really uses, so DecodedDuration needs these figures.
  Mix_QuerySpec(&m_deviceFrequency, &format, &m_deviceChannels);
  m_bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  // At least one channel, because FreeChannel grows by doubling and 0 would stay 0.
  m_channels.resize(static_cast<size_t>(Mix_AllocateChannels(std::max(initialChannels, 1))));
  // The mixer marks a paused channel with the tick count it was paused at, so a pause in SDL's
  // first millisecond would be taken for "not paused" and the sound would play on.
  while (SDL_GetTicks64() == 0) SDL_Delay(1);
}

MixerAudioBackend::~MixerAudioBackend() {
  if (!m_open) return;
  // Channels are halted before their chunks are freed, as the mixer still reads the samples of a
  // playing chunk; the chunks go before the device closes.
  Mix_HaltChannel(-1);
  for (auto& entry : m_chunks)
    if (entry.second) Mix_FreeChunk(entry.second);
  m_chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
  // The same path is the cache key and, for clips with a full path, the file to open; only the
  // fallback path gets the assets folder in front.
  const std::string& key = clip.fullPath.empty() ? clip.path : clip.fullPath;
  if (auto it = m_chunks.find(key); it != m_chunks.end()) return it->second;
  std::string file = key;
  if (clip.fullPath.empty() && !m_assetsDir.empty()) file = m_assetsDir + "/" + clip.path;
  // Through RWops, so phone and web builds find the file where they package it.
  Mix_Chunk* chunk = nullptr;
  // The 1 makes the mixer close the stream, also when decoding fails.
  if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) chunk = Mix_LoadWAV_RW(rw, 1);
  if (!chunk) Debug::Log("Audio: cannot decode " + file + " (" + Mix_GetError() + ")");
  m_chunks.emplace(key, chunk);
  return chunk;
}

// Takes the first channel never used, stopped, or finished by itself. Paused channels still count
// as playing for Mix_Playing, so a held sound is not overwritten.
int MixerAudioBackend::FreeChannel() {
  for (size_t i = 0; i < m_channels.size(); ++i) {
    const int ch = static_cast<int>(i);
    if (!m_channels[i].used || !Mix_Playing(ch)) return ch;
  }
  // All busy: double the channels. Only a new peak of sounds at once allocates.
  const int before = static_cast<int>(m_channels.size());
  const int after = Mix_AllocateChannels(before * 2);
  m_channels.resize(static_cast<size_t>(after));
  // Growing from 16 to 32 returns 16, the first new channel; -1 means the mixer gave no more.
  return after > before ? before : -1;
}

int MixerAudioBackend::MixerVolume(float volume, float scale) const {
  // The clamp comes before the listener volume: 0.5 at scale 3 is held to 1, and a listener at 0.5
  // then gives 64 of 128.
  const float v = std::clamp(volume * scale, 0.0f, 1.0f) * listenerVolume();
  return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

void MixerAudioBackend::Halt(int channel) {
  Mix_HaltChannel(channel);
  m_channels[static_cast<size_t>(channel)].used = false;
}

void MixerAudioBackend::Start(AudioSourceId source, const AudioClip& clip, float volume, float scale, bool loop, bool oneShot) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  const int ch = FreeChannel();
  if (ch < 0) return;
  // Taken after FreeChannel, which may resize the vector and would leave an earlier reference
  // dangling.
  Channel& c = m_channels[static_cast<size_t>(ch)];
  c = {source.handle, volume, scale, oneShot, true};
  // A mixer channel keeps its volume from sound to sound, so it is set before the new one starts.
  Mix_Volume(ch, MixerVolume(volume, scale));
  // The mixer counts extra repeats: -1 loops without end, 0 plays once.
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    c.used = false;
    Debug::Log("Audio: cannot play " + clip.path + " (" + Mix_GetError() + ")");
    return;
  }
  if (isPaused()) Mix_Pause(ch);  // a sound started in the background waits with the others
}

// Halts only this source's main clip, leaving its one-shots running, and does so first so that
// Start can reuse the channel.
void MixerAudioBackend::Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop) {
  if (!m_open) return;
  for (size_t i = 0; i < m_channels.size(); ++i)
    if (m_channels[i].used && !m_channels[i].oneShot && m_channels[i].source == source.handle) Halt(static_cast<int>(i));
  Start(source, clip, volume, 1, loop, false);
}

void MixerAudioBackend::PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume, float volumeScale) {
  if (!m_open) return;
  Start(source, clip, volume, volumeScale, false, true);
}

void MixerAudioBackend::Stop(AudioSourceId source) {
  if (!m_open) return;
  for (size_t i = 0; i < m_channels.size(); ++i)
    if (m_channels[i].used && m_channels[i].source == source.handle) Halt(static_cast<int>(i));
}

void MixerAudioBackend::SetVolume(AudioSourceId source, float volume) {
  if (!m_open) return;
  for (size_t i = 0; i < m_channels.size(); ++i) {
    Channel& c = m_channels[i];
    if (!c.used || c.source != source.handle) continue;
    // Stored as well as applied, since ApplyListenerVolume later recomputes from it.
    c.volume = volume;
    Mix_Volume(static_cast<int>(i), MixerVolume(c.volume, c.scale));
  }
}

bool MixerAudioBackend::IsPlaying(HandleId source) const {
  if (!m_open) return false;
  for (size_t i = 0; i < m_channels.size(); ++i) {
    const Channel& c = m_channels[i];
    if (c.used && !c.oneShot && c.source == source && Mix_Playing(static_cast<int>(i))) return true;
  }
  return false;
}

int MixerAudioBackend::playingChannelCount() const {
  if (!m_open) return 0;
  int n = 0;
  for (size_t i = 0; i < m_channels.size(); ++i)
    if (m_channels[i].used && Mix_Playing(static_cast<int>(i))) ++n;
  return n;
}

double MixerAudioBackend::DecodedDuration(const AudioClip& clip) {
  if (!m_open) return 0;
  const Mix_Chunk* chunk = ChunkFor(clip);
  const int bytesPerSecond = m_deviceFrequency * m_deviceChannels * m_bytesPerSample;
  if (!chunk || bytesPerSecond <= 0) return 0;
  // With 44100 Hz, 2 channels and 2 bytes per sample, a second takes 176400 bytes, so a chunk of
  // 352800 bytes lasts 2 seconds.
  return static_cast<double>(chunk->alen) / bytesPerSecond;
}

// Channel -1 stands for all channels; sounds started during the pause are held by Start.
void MixerAudioBackend::ApplyPause(bool paused) {
  if (!m_open) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

// MixerVolume reads listenerVolume() itself, so the new value must already be stored when this
// runs.
void MixerAudioBackend::ApplyListenerVolume(float) {
  if (!m_open) return;
  for (size_t i = 0; i < m_channels.size(); ++i) {
    const Channel& c = m_channels[i];
    if (c.used) Mix_Volume(static_cast<int>(i), MixerVolume(c.volume, c.scale));
  }
}
