// Audio sources and the listener against the recording backend: what is recorded, what counts as
// playing and what is audible, over the lifecycle of the source's object.

#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/log/log_capture.h"
#include "platform/object/lifecycle.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"
#include "audio_fixture.h"

namespace {

// "Play hum_loop.wav loop" lines of the records of one source, for order checks.
std::vector<std::string> Story(const RecordingAudioBackend& audio, const std::string& source) {
  // Volume, time and frame are left out of the lines, so a test of the order of events does not
  // depend on them.
  std::vector<std::string> lines;
  for (const AudioRecord& r : audio.records()) {
    if (r.source != source) continue;
    std::string line = AudioEventName(r.event);
    if (!r.clip.empty()) line += " " + r.clip;
    if (r.loop) line += " loop";
    lines.push_back(line);
  }
  return lines;
}

TEST(AudioSourceTest, TwoOneShotsInOneFrameAreBothRecordedAndBothHeard) {
  AudioWorld w;
  AudioSource* effects = w.Source("SoundManager");
  const AssetRef<AudioClip> tap = w.Clip("tap.wav");
  const AssetRef<AudioClip> chime = w.Clip("chime.ogg");
  // Three frames of 1/60 s put the clock at 0.05 s, so the time checked below cannot pass as an
  // unset 0.
  w.tw.StepFrames(3);

  effects->PlayOneShot(tap);
  effects->PlayOneShot(chime, 0.5f);
  effects->PlayOneShot(tap);  // the same clip again plays a second time over the first

  const auto& r = w.audio().records();
  // Stops the test on a wrong count, since the checks below index into the list.
  ASSERT_EQ(r.size(), 3u);
  for (const AudioRecord& rec : r) {
    EXPECT_EQ(rec.event, AudioEvent::OneShot);
    EXPECT_EQ(rec.source, "SoundManager");
    EXPECT_EQ(rec.frame, r[0].frame);
    EXPECT_NEAR(rec.time, 3.0 / 60, 1e-6);
  }
  EXPECT_EQ(r[1].clip, "chime.ogg");
  EXPECT_FLOAT_EQ(r[1].volume, 0.5f);
  // The backend's queries take the name of a clip or of a source: here a clip, further down
  // "SoundManager".
  EXPECT_EQ(w.audio().Count(AudioEvent::OneShot, "tap.wav"), 2);
  EXPECT_TRUE(w.audio().IsAudible("tap.wav"));
  // Source volume 1 times the one-shot's own 0.5.
  EXPECT_FLOAT_EQ(w.audio().AudibleVolume("chime.ogg"), 0.5f);
  // One-shots are not the source's clip: isPlaying speaks of the main clip only.
  EXPECT_FALSE(effects->isPlaying());
  EXPECT_TRUE(w.audio().IsPlaying("SoundManager"));

  // The tap ends after its 0.25 s, the chime goes on to 0.75 s.
  w.tw.StepSeconds(0.4f);
  EXPECT_FALSE(w.audio().IsPlaying("tap.wav"));
  EXPECT_TRUE(w.audio().IsPlaying("chime.ogg"));
  effects->Stop();  // stops the one-shots too
  EXPECT_FALSE(w.audio().IsPlaying("SoundManager"));
}

TEST(AudioSourceTest, ALoopReplacedByAnotherClipStopsTheFirstAndLoopsTheSecond) {
  struct Case {
    const char* name;
    bool throughSetClip;  // SetClip stops the old sound itself; writing the field leaves it to Play
  };
  const Case cases[] = {{"SetClip, then Play", true}, {"clip field written, then Play", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    AudioSource* loopSource = w.Source("SoundManager");
    // Set before Play, so that the Play record already carries the loop.
    loopSource->loop = true;
    loopSource->SetClip(w.Clip("hum_loop.wav"));
    loopSource->Play();
    w.tw.StepSeconds(1.2f);  // well past the hum's 0.5 s: a loop goes on
    EXPECT_TRUE(loopSource->isPlaying());
    EXPECT_TRUE(w.audio().IsPlaying("hum_loop.wav"));

    if (c.throughSetClip)
      loopSource->SetClip(w.Clip("tap.wav"));
    else
      loopSource->clip = w.Clip("tap.wav");
    // The old sound must be gone either way. After a field write the source's clip is already
    // tap.wav, yet the Stop logged here has to name hum_loop.wav, the clip that was sounding.
    loopSource->Play();

    EXPECT_FALSE(w.audio().IsPlaying("hum_loop.wav"));
    EXPECT_TRUE(w.audio().IsPlaying("tap.wav"));
    // Both ways give the same three lines: whichever of SetClip and Play stops the hum, the other
    // must not log a second Stop.
    EXPECT_EQ(Story(w.audio(), "SoundManager"),
              (std::vector<std::string>{"Play hum_loop.wav loop", "Stop hum_loop.wav", "Play tap.wav loop"}));
    // Eight times the length of the tap, so it is still playing only because the loop setting
    // carried over to the new clip.
    w.tw.StepSeconds(2);
    EXPECT_TRUE(loopSource->isPlaying());
    EXPECT_FALSE(w.audio().IsPlaying("hum_loop.wav"));
  }
}

TEST(AudioSourceTest, VolumeZeroIsRecordedAndSilencesEvenLaterOneShotsUntilRaised) {
  AudioWorld w;
  AudioSource* effects = w.Source("Effects");
  AudioSource* loops = w.Source("Loops");
  loops->loop = true;
  loops->SetClip(w.Clip("hum_loop.wav"));
  loops->Play();

  // Nothing sounds on this source yet, but the change is recorded all the same and holds for the
  // one-shot started later.
  effects->SetVolume(0);
  loops->SetVolume(0);
  EXPECT_EQ(w.audio().Count(AudioEvent::Volume, "Effects"), 1);
  EXPECT_EQ(w.audio().records().back().event, AudioEvent::Volume);
  EXPECT_EQ(w.audio().records().back().volume, 0.0f);
  EXPECT_TRUE(loops->isPlaying());  // silent, not stopped
  EXPECT_FALSE(w.audio().IsAudible("Loops"));

  effects->PlayOneShot(w.Clip("tap.wav"));
  // The record holds the volume as heard from the start, the source's 0 times the one-shot's 1,
  // while the sound itself still runs.
  EXPECT_EQ(w.audio().records().back().volume, 0.0f);
  EXPECT_TRUE(w.audio().IsPlaying("tap.wav"));
  EXPECT_FALSE(w.audio().IsAudible("tap.wav"));

  // Raising the source's volume reaches the one-shot already under way.
  effects->SetVolume(0.5f);
  EXPECT_FLOAT_EQ(w.audio().AudibleVolume("tap.wav"), 0.5f);

  // Setting the same volume again is no change: nothing new is logged.
  const size_t before = w.audio().records().size();
  effects->SetVolume(0.5f);
  EXPECT_EQ(w.audio().records().size(), before);

  // Mute silences without touching the volume; out-of-range volumes clamp.
  loops->SetVolume(3);
  EXPECT_FLOAT_EQ(loops->volume, 1);
  loops->SetMute(true);
  EXPECT_FALSE(w.audio().IsAudible("Loops"));
  EXPECT_FLOAT_EQ(loops->volume, 1);
  loops->SetMute(false);
  EXPECT_FLOAT_EQ(w.audio().AudibleVolume("Loops"), 1);
  loops->volume = 0.25f;  // a direct write waits for ApplyVolume
  EXPECT_FLOAT_EQ(w.audio().AudibleVolume("Loops"), 1);
  loops->ApplyVolume();
  EXPECT_FLOAT_EQ(w.audio().AudibleVolume("Loops"), 0.25f);
}

TEST(AudioSourceTest, TheListenerVolumeScalesWhatIsAudible) {
  AudioWorld w;
  AudioSource* music = w.Source("BGMusic");
  music->loop = true;
  // Written straight to the field, which is enough before Play: the sound starts at the volume the
  // field holds then.
  music->volume = 0.8f;
  music->SetClip(w.Clip("hum_loop.wav"));
  music->Play();
  // The listener is reached through static functions, yet a new world starts at full volume,
  // whatever an earlier test has set.
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);

  struct Case {
    float set;
    float listener;  // as read back
    float audible;   // source 0.8 × listener
  };
  // Out-of-range values clamp before they are used: 2 reads back as 1 and gives 0.8 × 1 = 0.8, and
  // -1 reads back as 0. Silence does not stop the loop, so the rows after a silent one are heard
  // again without another Play.
  const Case cases[] = {{0.5f, 0.5f, 0.4f}, {0, 0, 0}, {2, 1, 0.8f}, {-1, 0, 0}, {0.25f, 0.25f, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    AudioListener::SetVolume(c.set);
    EXPECT_FLOAT_EQ(AudioListener::volume(), c.listener);
    EXPECT_FLOAT_EQ(w.audio().AudibleVolume("BGMusic"), c.audible);
    EXPECT_EQ(w.audio().IsAudible("BGMusic"), c.audible > 0);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(w.audio().records().back().event, AudioEvent::ListenerVolume);
    // The record holds the clamped volume, not the one asked for.
    EXPECT_FLOAT_EQ(w.audio().records().back().volume, c.listener);
  }
}

TEST(AudioSourceTest, PlayOnAwakePlaysWhenTheSceneStartsAndWhenTheSourceIsEnabled) {
  AudioWorld w;
  ASSERT_TRUE(w.tw.LoadSceneJson(R"({"objects": [
      {"name": "Music", "components": [{"type": "AudioSource", "clip": "hum_loop.wav", "loop": true, "volume": 0.4}]},
      {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "tap.wav", "playOnAwake": false}]},
      {"name": "Later", "active": false, "components": [{"type": "AudioSource", "clip": "tap.wav"}]},
      {"name": "Muted", "components": [{"type": "AudioSource", "clip": "chime.ogg", "mute": true}]},
      {"name": "Empty", "components": [{"type": "AudioSource"}]}
    ]})",
                                 "Room"))
      << w.tw.loadErrors();

  // Before the first frame, in hierarchy order.
  EXPECT_EQ(Story(w.audio(), "Music"), (std::vector<std::string>{"Play hum_loop.wav loop"}));
  EXPECT_FLOAT_EQ(w.audio().AudibleVolume("Music"), 0.4f);
  // Time 0 shows that the sound began with the loading of the scene, with no frame stepped.
  EXPECT_EQ(w.audio().records().front().time, 0.0);
  EXPECT_FALSE(w.audio().IsPlaying("Quiet"));
  EXPECT_FALSE(w.audio().IsPlaying("Later"));
  EXPECT_TRUE(w.audio().IsPlaying("Muted"));
  EXPECT_FALSE(w.audio().IsAudible("Muted"));
  // Music and Muted are the two. Quiet has playOnAwake off, Later is inactive and Empty has no
  // clip.
  EXPECT_EQ(w.audio().Count(AudioEvent::Play), 2);  // no clip, nothing to play

  w.tw.StepFrames(10);
  GameObject* later = w.tw.Find("Later");
  // Activating the object plays the clip within this call; the check below needs no frame in
  // between.
  later->SetActive(true);
  EXPECT_TRUE(later->GetComponent<AudioSource>()->isPlaying());
  // Every enabling plays again, from the start.
  w.tw.StepSeconds(0.5f);
  // The tap lasts 0.25 s, so after 0.5 s it has ended by itself, and the next Play can come only
  // from the new enabling.
  EXPECT_FALSE(w.audio().IsPlaying("Later"));
  // Off and on again with no frame between still counts as a new enabling.
  later->SetActive(false);
  later->SetActive(true);
  EXPECT_TRUE(w.audio().IsPlaying("Later"));
  EXPECT_EQ(w.audio().Count(AudioEvent::Play, "Later"), 2);
}

TEST(AudioSourceTest, ASourceThatGoesAwayStopsItsSound) {
  struct Case {
    const char* name;
    void (*act)(AudioSource*);
    // Destroy takes effect at the end of the frame, so the sound is still there right after the
    // call; disabling and deactivating silence it at once.
    bool waitsForFrameEnd;
  };
  const Case cases[] = {
      {"object destroyed", [](AudioSource* s) { Destroy(s->gameObject()); }, true},
      {"component destroyed", [](AudioSource* s) { Destroy(s); }, true},
      {"component disabled", [](AudioSource* s) { s->SetEnabled(false); }, false},
      {"object deactivated", [](AudioSource* s) { s->gameObject()->SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    AudioSource* source = w.Source("Car");
    source->loop = true;
    source->SetClip(w.Clip("hum_loop.wav"));
    source->Play();
    // The chime lasts 0.75 s and the test steps three frames, 0.05 s, so it cannot have ended by
    // itself when it is found stopped.
    source->PlayOneShot(w.Clip("chime.ogg"));
    w.tw.StepFrames(2);

    c.act(source);
    EXPECT_EQ(w.audio().IsPlaying("Car"), c.waitsForFrameEnd);
    w.tw.StepFrames(1);
    EXPECT_FALSE(w.audio().IsPlaying("Car"));
    EXPECT_FALSE(w.audio().IsPlaying("chime.ogg"));
    // One Stop record covers the source's clip and its one-shot together, and it names the clip.
    EXPECT_EQ(w.audio().Count(AudioEvent::Stop, "Car"), 1);
    EXPECT_EQ(w.audio().records().back().clip, "hum_loop.wav");
  }
}

TEST(AudioSourceTest, UnloadingTheSceneStopsItsSounds) {
  AudioWorld w;
  ASSERT_TRUE(w.tw.LoadSceneJson(R"({"objects": [{"name": "Music", "components": [
      {"type": "AudioSource", "clip": "hum_loop.wav", "loop": true}]}]})",
                                 "First"));
  EXPECT_TRUE(w.audio().IsPlaying("Music"));
  // Opening the second scene unloads the first, and the hum is silent without a frame being
  // stepped.
  ASSERT_TRUE(w.tw.LoadSceneJson(R"({"objects": [{"name": "Other"}]})", "Second"));
  EXPECT_FALSE(w.audio().IsPlaying("Music"));
  // A source that never sounded stops nothing and logs nothing when it goes.
  EXPECT_EQ(w.audio().Count(AudioEvent::Stop), 1);
}

TEST(AudioSourceTest, AClipStopsPlayingAfterItsDurationAndALoopDoesNot) {
  struct Case {
    const char* clip;
    double duration;
  };
  const Case cases[] = {{"tap.wav", 0.25}, {"hum_loop.wav", 0.5}, {"chime.ogg", 0.75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    AudioWorld w;
    AudioSource* once = w.Source("Once");
    AudioSource* looped = w.Source("Looped");
    looped->loop = true;
    once->SetClip(w.Clip(c.clip));
    looped->SetClip(w.Clip(c.clip));
    once->Play();
    looped->Play();

    // The checks stand 0.05 s, or three frames, on either side of the end: for the tap at 0.20 s
    // and 0.30 s. They do not hang on the exact frame in which the clip runs out.
    w.tw.StepSeconds(static_cast<float>(c.duration) - 0.05f);
    EXPECT_TRUE(once->isPlaying());
    w.tw.StepSeconds(0.1f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FALSE(w.audio().IsAudible("Once"));
    w.tw.StepSeconds(5);
    EXPECT_TRUE(looped->isPlaying());

    // Play again restarts from the beginning.
    once->Play();
    // Had the clip gone on from where it ended, it would be over by now; it still sounds because
    // Play began a full new length.
    w.tw.StepSeconds(static_cast<float>(c.duration) - 0.05f);
    EXPECT_TRUE(once->isPlaying());
  }
}

TEST(AudioSourceTest, SoundRunsOnRealTimeHoldsWhilePausedAndCountsAnUnknownLengthAsOneSecond) {
  {
    SCOPED_TRACE("time scale 0 does not hold sound");
    AudioWorld w;
    AudioSource* s = w.Source("Popup");
    s->SetClip(w.Clip("tap.wav"));
    s->Play();
    Time::SetTimeScale(0);
    // Game time stands still here while real time moves 0.5 s, past the tap's 0.25 s.
    w.tw.StepSeconds(0.5f);
    EXPECT_FALSE(s->isPlaying());
    // The time scale is set through a static function, so it is put back to 1 before the blocks
    // that follow.
    Time::SetTimeScale(1);
  }
  {
    SCOPED_TRACE("going to the background holds every sound");
    AudioWorld w;
    AudioSource* s = w.Source("Tap");
    s->SetClip(w.Clip("tap.wav"));
    s->Play();
    w.tw.StepSeconds(0.1f);
    AudioListener::SetPaused(true);
    EXPECT_TRUE(AudioListener::paused());
    // Eight times the length of the clip, but none of it counts: the sound stays at the 0.1 s
    // heard before the pause.
    w.tw.StepSeconds(2);
    // A held sound still counts as playing; it is only not audible.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(w.audio().IsAudible("Tap"));
    AudioListener::SetPaused(false);
    EXPECT_TRUE(w.audio().IsAudible("Tap"));
    w.tw.StepSeconds(0.1f);  // 0.2 s of its 0.25 s heard
    EXPECT_TRUE(s->isPlaying());
    w.tw.StepSeconds(0.1f);
    // By now 0.3 s have been heard, not counting the pause, so the clip is over.
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(w.audio().Count(AudioEvent::Pause), 1);
    EXPECT_EQ(w.audio().Count(AudioEvent::Resume), 1);
  }
  {
    SCOPED_TRACE("a placeholder clip without a header");
    // Built from the options alone, because the constructor of AudioWorld would install the loader
    // that reads real durations.
    TestWorld tw(AudioWorld::Options());
    tw.world().assets().SetLoader(AssetKind::AudioClip, nullptr);  // the store hands out placeholders
    std::string error;
    AssetRef<AudioClip> clip;
    clip.Assign("tap.wav", tw.world().assets().Load(AssetKind::AudioClip, "tap.wav", &error));
    ASSERT_FALSE(clip.IsEmpty()) << error;
    ASSERT_FALSE(clip->isDurationKnown());
    AudioSource* s = tw.world().activeScene().CreateGameObject("Old")->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->Play();
    // 0.9 s and then 1.1 s lie on either side of the assumed second. The real tap would have ended
    // long before the first check, so this cannot pass by its true length.
    tw.StepSeconds(0.9f);
    EXPECT_TRUE(s->isPlaying());
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(s->isPlaying());
  }
}

// Sets itself up the way props do before their first frame: a looping source of its own that
// does not play on start.
class LoopingProp : public Component {
  PLAYHOUSE_COMPONENT(LoopingProp)

 public:
  // Filled in from outside before the first click, which hands it to the source.
  AssetRef<AudioClip> sound;
  // Null until Start has run, so OnMouseDown must not come before the first frame.
  AudioSource* source = nullptr;
  void Start() override {
    source = gameObject()->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    // Set while nothing sounds; the later Play picks it up, and the test finds 0.5 in the Play
    // record.
    source->SetVolume(0.5f);
  }
  void OnMouseDown() override {
    source->SetClip(sound);
    source->Play();
  }
};

TEST(AudioSourceTest, ASourceAddedAtRunTimePlaysWhenAsked) {
  AudioWorld w;
  auto* prop = w.tw.world().activeScene().CreateGameObject("Teapot")->AddComponent<LoopingProp>();
  prop->sound = w.Clip("hum_loop.wav");
  // Runs Start, which adds the source. Nothing may play from that alone.
  w.tw.StepFrames(1);
  ASSERT_NE(prop->source, nullptr);
  EXPECT_EQ(w.audio().Count(AudioEvent::Play), 0);

  prop->OnMouseDown();
  ASSERT_EQ(w.audio().Count(AudioEvent::Play, "Teapot"), 1);
  // Refers to the newest record, so it is read before the calls below can add more.
  const AudioRecord& play = w.audio().records().back();
  EXPECT_TRUE(play.loop);
  EXPECT_FLOAT_EQ(play.volume, 0.5f);
  EXPECT_EQ(play.clip, "hum_loop.wav");

  // The method table drives it by name too.
  EXPECT_TRUE(prop->source->CallMethod("Stop"));
  EXPECT_FALSE(prop->source->isPlaying());
  EXPECT_TRUE(prop->source->CallMethod("Play"));
  EXPECT_TRUE(prop->source->isPlaying());
}

TEST(AudioSourceTest, MissingPiecesMeanNothingHappens) {
  {
    SCOPED_TRACE("no clip");
    AudioWorld w;
    AudioSource* s = w.Source("Empty");
    s->Play();
    // The cast picks the overload that takes a pointer; the next line goes through the one that
    // takes an AssetRef.
    s->PlayOneShot(static_cast<const AudioClip*>(nullptr));
    s->PlayOneShot(AssetRef<AudioClip>());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(w.audio().records().size(), 0u);
  }
  {
    SCOPED_TRACE("a disabled source refuses, with a line that names it");
    AudioWorld w;
    AudioSource* s = w.Source("Sleepy");
    s->SetClip(w.Clip("tap.wav"));
    s->SetEnabled(false);
    s->Play();
    s->PlayOneShot(w.Clip("tap.wav"));
    // Neither Play nor the one-shot leaves a record: a refusal shows in the log and not among the
    // sounds.
    EXPECT_EQ(w.audio().records().size(), 0u);
    EXPECT_TRUE(w.tw.log().Contains("Audio: cannot play on the disabled audio source of Sleepy"));
  }
  {
    SCOPED_TRACE("a world without sound output");
    // A bare World has no audio backend, which the next line makes sure of. Every call below has
    // to cope with that.
    World world;
    ASSERT_EQ(world.audio(), nullptr);
    AudioSource* s = world.activeScene().CreateGameObject("Mute")->AddComponent<AudioSource>();
    auto clip = std::make_shared<AudioClip>();
    clip->path = "x.wav";
    // A clip with a known length of 1 s, so isPlaying is false below for want of a sound output
    // and not for want of a clip.
    clip->duration = 1;
    s->clip.Assign("x.wav", clip);
    s->Play();
    s->PlayOneShot(clip.get());
    s->SetVolume(0.3f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    AudioListener::SetVolume(0);
    // With no output there is nowhere to keep the setting: the listener reads as full volume and
    // not paused, whatever was set.
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    AudioListener::SetPaused(true);
    EXPECT_FALSE(AudioListener::paused());
    Destroy(s->gameObject());
    // Destroy waits for the end of the frame, so this frame carries the source's removal through
    // in a world without sound.
    world.Frame(1.0f / 60);
  }
}

// Polls its source every frame the way a prop waiting for its sound to end would.
class SoundWatcher : public Component {
  PLAYHOUSE_COMPONENT(SoundWatcher)

 public:
  AudioSource* source = nullptr;
  int playingFrames = 0;
  void Update() override {
    if (source->isPlaying()) ++playingFrames;
    source->SetVolume(0.7f);  // unchanged after the first frame
    // Sets the listener to the volume it already has, which must neither log nor allocate although
    // it happens every frame.
    AudioListener::SetVolume(AudioListener::volume());
  }
};

TEST(AudioSourceTest, SteadyFramesWithSoundsPlayingAllocateNothing) {
  AudioWorld w;
  AudioSource* music = w.Source("Music");
  music->loop = true;
  music->SetClip(w.Clip("hum_loop.wav"));
  music->Play();
  AudioSource* tap = w.Source("Tap");
  tap->SetClip(w.Clip("tap.wav"));
  tap->Play();
  auto* watcher = w.tw.world().activeScene().CreateGameObject("Watcher")->AddComponent<SoundWatcher>();
  watcher->source = music;
  // A run-up before counting: the watcher's change from 1 to 0.7 is logged in the first of these
  // frames, and that record must not fall into the counted part.
  w.tw.StepFrames(5);
  const size_t records = w.audio().records().size();

  size_t allocations = 0;
  {
    // The counter lives in a block of its own and is read inside it, so the checks that follow are
    // not counted.
    CountAllocations count;
    w.tw.StepFrames(60);  // the tap ends on the way: an ending sound allocates nothing either
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
  // The 5 frames of the run-up and the 60 counted ones; the looping music plays through them all.
  EXPECT_EQ(watcher->playingFrames, 65);
  EXPECT_FALSE(tap->isPlaying());
  // The tap ran out during the counted second without adding a record: a Stop is not logged for a
  // clip that ends by itself.
  EXPECT_EQ(w.audio().records().size(), records);
}

}  // namespace
