// A switch: a tap switches its looped sound and its objects or particles on, the next tap off; in
// one-shot mode every tap plays the particles once. A switch may hold the music down while on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/state_props_room.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/physics/box_collider_2d.h"
#include "shell/game_manager.h"

namespace {

using state_props::Room;

constexpr const char* kTap = "sounds/tap.wav";
constexpr const char* kHum = "sounds/hum_loop.wav";

// The switch's own source plays the looped sound as its main clip.
bool Humming(Room& r, const std::string& prop) {
  const AudioSource* audio = r.Get<AudioSource>(prop);
  return audio && audio->isPlaying() && audio->clip.path() == kHum;
}

TEST(SwitcherObject, ATapSwitchesItsObjectsAndSoundOnAndTheNextOff) {
  Room r;
  ASSERT_TRUE(r.loaded);
  GameObject* light = r.Find("Lamp/Light");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    r.tw.audio().Clear();
    r.Tap("Lamp");
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kTap), 1);
    EXPECT_TRUE(Humming(r, "Lamp"));
    EXPECT_FALSE(r.Switch("Lamp")->touchCount) << "the next tap switches off";

    r.tw.StepSeconds(1);
    EXPECT_TRUE(Humming(r, "Lamp")) << "the hum loops while on";
    r.Tap("Lamp");
    EXPECT_FALSE(light->activeSelf());
    EXPECT_FALSE(Humming(r, "Lamp"));
    EXPECT_TRUE(r.Get<AudioSource>("Lamp")->clip.IsEmpty());
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kTap), 1) << "no tap sound when switching off";
    EXPECT_TRUE(r.Switch("Lamp")->touchCount);
  }
}

TEST(SwitcherObject, WhileOnTheMusicIsSilentAndSwitchingOffGivesBackTheVolumeItHad) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.Music()->SetVolume(0.6f);  // the player set the music lower than the room started it
  r.Tap("Lamp");
  EXPECT_FLOAT_EQ(r.Music()->volume, 0);
  EXPECT_FLOAT_EQ(r.Switch("Lamp")->tmp, 0.6f);
  r.tw.StepSeconds(2);
  EXPECT_FLOAT_EQ(r.Music()->volume, 0);
  r.Tap("Lamp");
  EXPECT_FLOAT_EQ(r.Music()->volume, 0.6f);

  r.Tap("Fountain");  // a switch that leaves the music alone
  EXPECT_FLOAT_EQ(r.Music()->volume, 0.6f);
}

TEST(SwitcherObject, LoopingParticlesRunUntilTheNextTap) {
  Room r;
  ASSERT_TRUE(r.loaded);
  ParticleSystem* spray = r.Get<ParticleSystem>("Fountain/Spray");
  r.Tap("Fountain");
  EXPECT_TRUE(spray->isPlaying());
  EXPECT_TRUE(Humming(r, "Fountain"));
  r.tw.StepSeconds(3);  // three of its 1 s cycles
  EXPECT_TRUE(spray->isPlaying());
  EXPECT_TRUE(Humming(r, "Fountain"));
  r.Tap("Fountain");
  EXPECT_FALSE(spray->isPlaying());
  EXPECT_FALSE(Humming(r, "Fountain"));
}

TEST(SwitcherObject, OneShotModePlaysTheParticlesOnEveryTapWithTheSoundForTheFirstSystemsDuration) {
  Room r;
  ASSERT_TRUE(r.loaded);
  ParticleSystem* burst = r.Get<ParticleSystem>("Popper/Burst");
  ParticleSystem* sparks = r.Get<ParticleSystem>("Popper/Sparks");
  for (int tap = 0; tap < 2; ++tap) {
    SCOPED_TRACE("tap " + std::to_string(tap + 1));
    r.tw.audio().Clear();
    r.Tap("Popper");
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kTap), 1);
    EXPECT_TRUE(Humming(r, "Popper"));
    EXPECT_TRUE(r.Switch("Popper")->touchCount) << "every tap switches on";
    r.tw.StepSeconds(1.3f);  // 1.33 s since the tap began, short of the burst's 1.5 s
    EXPECT_TRUE(Humming(r, "Popper"));
    r.tw.StepSeconds(0.3f);
    EXPECT_FALSE(Humming(r, "Popper")) << "the sound lasts the first system's 1.5 s, not the sparks' 4 s";
    EXPECT_TRUE(r.Get<AudioSource>("Popper")->clip.IsEmpty());
    r.tw.StepSeconds(3);
  }
}

TEST(SwitcherObject, OneShotModeTappedAgainBeforeTheSoundEndsHearsItToTheEndOfTheLastTap) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.Tap("Popper");
  r.tw.StepSeconds(1);
  r.Tap("Popper");
  r.tw.StepSeconds(1);  // 2 s after the first tap, 1 s after the second
  EXPECT_TRUE(Humming(r, "Popper"));
  r.tw.StepSeconds(0.6f);
  EXPECT_FALSE(Humming(r, "Popper"));
}

// The music a one-shot tap silences comes back when its sound ends, at the volume it had before
// the first of several taps.
TEST(SwitcherObject, OneShotModeGivesTheMusicBackWhenItsSoundEnds) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.Tap("Popper");
  EXPECT_FLOAT_EQ(r.Music()->volume, 0);
  r.tw.StepSeconds(1);
  r.Tap("Popper");
  EXPECT_FLOAT_EQ(r.Music()->volume, 0);
  r.tw.StepSeconds(2);
  EXPECT_FALSE(Humming(r, "Popper"));
  EXPECT_FLOAT_EQ(r.Music()->volume, 0.8f);
}

TEST(SwitcherObject, ASwitchWithoutItsOwnSourceGetsALoopingOneHeardOnlyWithTheSoundOn) {
  for (const bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    StartNewRun();
    GameManager::soundState = soundOn;
    TestWorld tw(state_props::Options());
    ASSERT_TRUE(tw.LoadScene("room.json")) << tw.loadErrors();
    tw.StepFrames(2);
    const AudioSource* added = tw.Find("Lamp")->GetComponent<AudioSource>();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->loop);
    EXPECT_FALSE(added->playOnAwake);
    EXPECT_FLOAT_EQ(added->volume, soundOn ? 1 : 0);
    EXPECT_EQ(tw.Find("Lamp")->GetComponent<SwitcherObject>()->audioSourceObject.Get(), added);
    // One with its own keeps it, and gets no second.
    std::vector<AudioSource*> popper;
    tw.Find("Popper")->GetComponents<AudioSource>(popper);
    ASSERT_EQ(popper.size(), 1u);
    EXPECT_EQ(tw.Find("Popper")->GetComponent<SwitcherObject>()->audioSourceObject.Get(), popper[0]);
  }
}

TEST(SwitcherObject, ItsColliderIsATriggerOnTheTappableLayer) {
  Room r;
  ASSERT_TRUE(r.loaded);
  for (const char* prop : {"Lamp", "Fountain", "Popper"}) {
    SCOPED_TRACE(prop);
    EXPECT_TRUE(r.Get<BoxCollider2D>(prop)->isTrigger);
    EXPECT_EQ(r.Find(prop)->layer, 2);  // "TappableObject"
  }
}

}  // namespace
