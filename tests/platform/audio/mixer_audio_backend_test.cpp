// The SDL2_mixer output on SDL's dummy audio driver (which consumes sound in real time without a
// sound card): opening, playing, channel use, volumes, pause, decoding, and failing soft.

#include "platform/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/log/log_capture.h"
#include "platform/object/lifecycle.h"

namespace {

class MixerAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test runner sets the dummy driver; a direct run of this program gets it here.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    InstallAudioLoader(m_store);
  }

  std::shared_ptr<const AudioClip> Clip(const std::string& path) {
    std::string error;
    auto clip = m_store.Load<AudioClip>(path, &error);
    EXPECT_TRUE(clip) << error;
    return clip;
  }

  // Polls for up to `seconds` of real time until `done` holds.
  template <class F>
  static bool Within(double seconds, F done) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    while (!done()) {
      if (SDL_GetTicks64() > end) return false;
      SDL_Delay(5);
    }
    return true;
  }

  LogCapture m_log{true};
  AssetStore m_store{AudioAssets()};
};

const AudioSourceId kRadio{{1, 1}, "Radio"};
const AudioSourceId kDoor{{2, 1}, "Door"};

TEST_F(MixerAudioBackendTest, OpensOnTheDummyDriverPlaysAndStops) {
  MixerAudioBackend mixer(AudioAssets());
  ASSERT_TRUE(mixer.isOpen()) << (m_log.Lines().empty() ? "" : m_log.Lines().back().text);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
  EXPECT_EQ(frequency, 44100);
  EXPECT_EQ(channels, 2);

  auto hum = Clip("hum_loop.wav");
  auto tap = Clip("tap.wav");
  mixer.Play(kRadio, *hum, 1, true);
  EXPECT_TRUE(mixer.IsPlaying(kRadio.handle));
  EXPECT_FALSE(mixer.IsPlaying(kDoor.handle));

  // A non-looping clip ends by itself; the loop outlives it.
  mixer.Play(kDoor, *tap, 1, false);
  EXPECT_TRUE(Within(3, [&] { return !mixer.IsPlaying(kDoor.handle); }));
  EXPECT_TRUE(mixer.IsPlaying(kRadio.handle));

  mixer.Stop(kRadio);
  EXPECT_FALSE(mixer.IsPlaying(kRadio.handle));
  EXPECT_EQ(mixer.playingChannelCount(), 0);
  EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(MixerAudioBackendTest, EveryVoiceTakesAChannelAndChannelsAreAddedWhenAllAreBusy) {
  MixerAudioBackend mixer(AudioAssets(), 2);
  ASSERT_TRUE(mixer.isOpen());
  auto hum = Clip("hum_loop.wav");
  mixer.Play(kRadio, *hum, 1, true);
  for (int i = 0; i < 4; ++i) mixer.PlayOneShot(kRadio, *hum, 1, 1);
  mixer.Play(kDoor, *hum, 1, true);
  EXPECT_GE(mixer.channelCount(), 6);
  EXPECT_EQ(mixer.playingChannelCount(), 6);

  // Play replaces only the source's main sound; Stop takes the one-shots too.
  mixer.Play(kRadio, *hum, 1, true);
  EXPECT_EQ(mixer.playingChannelCount(), 6);
  mixer.Stop(kRadio);
  EXPECT_EQ(mixer.playingChannelCount(), 1);
  EXPECT_TRUE(mixer.IsPlaying(kDoor.handle));

  // Ended channels are reused rather than added.
  const int channels = mixer.channelCount();
  for (int i = 0; i < 5; ++i) mixer.PlayOneShot(kRadio, *hum, 1, 1);
  EXPECT_EQ(mixer.channelCount(), channels);
}

TEST_F(MixerAudioBackendTest, VolumesMapToTheMixerRangeUnderTheListenerVolume) {
  MixerAudioBackend mixer(AudioAssets());
  ASSERT_TRUE(mixer.isOpen());
  auto hum = Clip("hum_loop.wav");
  mixer.Play(kRadio, *hum, 0.5f, true);  // the first free channel: 0
  mixer.PlayOneShot(kDoor, *hum, 1, 0.25f);  // channel 1
  EXPECT_EQ(Mix_Volume(0, -1), 64);
  EXPECT_EQ(Mix_Volume(1, -1), 32);

  mixer.SetListenerVolume(0.5f);  // reaches the sounds already playing
  EXPECT_EQ(Mix_Volume(0, -1), 32);
  EXPECT_EQ(Mix_Volume(1, -1), 16);
  mixer.SetVolume(kRadio, 1);
  EXPECT_EQ(Mix_Volume(0, -1), 64);
  mixer.SetVolume(kDoor, 0);
  EXPECT_EQ(Mix_Volume(1, -1), 0);
  EXPECT_EQ(mixer.MixerVolume(2), 64);  // clamped to 1, then halved by the listener
  mixer.SetListenerVolume(1);
  EXPECT_EQ(mixer.MixerVolume(1), MIX_MAX_VOLUME);
}

TEST_F(MixerAudioBackendTest, PauseHoldsEverySoundAndResumeGoesOn) {
  MixerAudioBackend mixer(AudioAssets());
  ASSERT_TRUE(mixer.isOpen());
  auto hum = Clip("hum_loop.wav");
  auto tap = Clip("tap.wav");
  mixer.Play(kRadio, *hum, 1, true);
  mixer.PauseAll();
  mixer.Play(kDoor, *tap, 1, false);  // started while in the background: waits too
  EXPECT_EQ(Mix_Paused(-1), 2);
  SDL_Delay(400);  // longer than the tap
  EXPECT_TRUE(mixer.IsPlaying(kDoor.handle));
  mixer.ResumeAll();
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_TRUE(Within(3, [&] { return !mixer.IsPlaying(kDoor.handle); }));
  EXPECT_TRUE(mixer.IsPlaying(kRadio.handle));
}

TEST_F(MixerAudioBackendTest, DecodesWavAndOggToTheLengthsTheirHeadersGive) {
  MixerAudioBackend mixer(AudioAssets());
  ASSERT_TRUE(mixer.isOpen());
  for (const char* path : {"tap.wav", "hum_loop.wav", "chime.ogg"}) {
    SCOPED_TRACE(path);
    auto clip = Clip(path);
    // Resampling to 44.1 kHz may round by a few samples.
    EXPECT_NEAR(mixer.DecodedDuration(*clip), clip->duration, 0.002);
  }
  mixer.Play(kRadio, *Clip("chime.ogg"), 1, false);
  EXPECT_TRUE(mixer.IsPlaying(kRadio.handle));
}

TEST_F(MixerAudioBackendTest, AClipThatCannotBeDecodedLogsOnceAndPlaysNothing) {
  MixerAudioBackend mixer(AudioAssets());
  ASSERT_TRUE(mixer.isOpen());
  AudioClip broken;  // what the loader would refuse, handed over directly
  broken.path = "not_audio.wav";
  broken.fullPath = AudioAssets() + "/not_audio.wav";
  mixer.Play(kRadio, broken, 1, false);
  mixer.PlayOneShot(kRadio, broken, 1, 1);
  EXPECT_FALSE(mixer.IsPlaying(kRadio.handle));
  EXPECT_EQ(mixer.playingChannelCount(), 0);
  ASSERT_EQ(m_log.Lines().size(), 1u);
  EXPECT_EQ(m_log.Lines()[0].text.rfind("Audio: cannot decode " + broken.fullPath, 0), 0u) << m_log.Lines()[0].text;

  // A placeholder clip (no full path) is found under the assets folder.
  AudioClip placeholder;
  placeholder.path = "tap.wav";
  mixer.Play(kDoor, placeholder, 1, true);
  EXPECT_TRUE(mixer.IsPlaying(kDoor.handle));
}

TEST_F(MixerAudioBackendTest, WithoutASoundDeviceItLogsOneLineAndStaysSilent) {
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    MixerAudioBackend mixer(AudioAssets());
    EXPECT_FALSE(mixer.isOpen());
    auto tap = Clip("tap.wav");
    mixer.Play(kRadio, *tap, 1, true);
    mixer.PlayOneShot(kRadio, *tap, 1, 1);
    mixer.SetVolume(kRadio, 0.5f);
    mixer.SetListenerVolume(0.2f);
    mixer.PauseAll();
    mixer.ResumeAll();
    EXPECT_FALSE(mixer.IsPlaying(kRadio.handle));
    EXPECT_EQ(mixer.DecodedDuration(*tap), 0);
    mixer.Stop(kRadio);
  }
  setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
  ASSERT_EQ(m_log.Lines().size(), 1u);
  EXPECT_EQ(m_log.Lines()[0].text.rfind("Audio: ", 0), 0u);
  EXPECT_NE(m_log.Lines()[0].text.find("silent"), std::string::npos);

  // The device opens again once a driver is there.
  MixerAudioBackend again(AudioAssets());
  EXPECT_TRUE(again.isOpen());
}

TEST_F(MixerAudioBackendTest, SourcesInAWorldPlayThroughTheMixerAndStopWhenDestroyed) {
  AudioWorld w;
  auto mixer = std::make_unique<MixerAudioBackend>(AudioAssets());
  MixerAudioBackend* out = mixer.get();
  ASSERT_TRUE(out->isOpen());
  w.tw.world().SetAudio(std::move(mixer));
  AudioSource* music = w.Source("BGMusic");
  music->loop = true;
  music->SetClip(w.Clip("hum_loop.wav"));
  music->Play();
  music->PlayOneShot(w.Clip("chime.ogg"));
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(out->playingChannelCount(), 2);
  w.tw.StepFrames(3);
  Destroy(music->gameObject());
  w.tw.StepFrames(1);
  EXPECT_EQ(out->playingChannelCount(), 0);
}

}  // namespace
