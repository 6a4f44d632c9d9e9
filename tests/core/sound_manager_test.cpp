// The scene's sound service, heard through the audio recorder: props calling it from their frame
// updates, a button click, the settings' volume, and content that lacks a source or a clip.

#include "core/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/core_registry.h"
#include "platform/assets/asset_store.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"
#include "platform/testing/test_world.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"

namespace {

// A prop that sounds through the scene's service in one chosen frame, from its Update, as props do.
class FrameSound : public Component {
  PLAYHOUSE_COMPONENT(FrameSound)

 public:
  // Binds the scene's JSON keys to the members, so the names here must match those in the test
  // scenes. The base call comes first to keep the fields every component shares.
  void Fields(FieldVisitor& v) override {
    Component::Fields(v);
    v("clip", clip);
    v("frame", frame);
    v("loop", loop);
  }
  void Update() override {
    // Testing for equality makes the prop sound in one frame only, however long the test runs on.
    // The null check lets a prop live in a scene that has no sound service.
    if (static_cast<int>(Time::frameCount()) != frame || !SoundManager::instance) return;
    if (loop)
      SoundManager::instance->PlayLoop(clip);
    else
      SoundManager::instance->PlayEffect(clip);
  }

  AssetRef<AudioClip> clip;
  int frame = 0;  // Time::frameCount of the frame that sounds
  // Chooses the service's loop source over its effect source.
  bool loop = false;
};

// A button's own script: its click plays the shared button click.
class ClickSound : public Component {
  PLAYHOUSE_COMPONENT(ClickSound)

 public:
  // Subscribes to the Button on its own object; without one the component stays idle.
  void Start() override {
    if (Button* button = gameObject()->GetComponent<Button>()) button->onClick.AddListener(this, &ClickSound::Clicked);
  }
  // The service is looked up at the click and not stored, so the click goes to the service of
  // whichever scene is loaded then. The clip is the service's own, which lets buttons share one
  // sound.
  void Clicked() {
    if (SoundManager::instance) SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
  }
};

// The core components come first, then the two test-only ones, so that a scene can name all of
// them by type. It is a plain function because the world options take its address.
void RegisterForTests(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  registry.Add<FrameSound>();
  registry.Add<ClickSound>();
}

// tap.wav lasts 0.25 s, hum_loop.wav 0.5 s.
TestWorldOptions Options() {
  TestWorldOptions o;
  o.assetsDir = std::string(PLAYHOUSE_TEST_DATA) + "/core/sound_assets";
  o.registerComponents = &RegisterForTests;
  return o;
}

// The service as the rooms carry it: its two sources on children, the loop source set to loop.
// `service` replaces the SoundManager's field list; `extra` adds root objects after it.
std::string Room(const std::string& extra = {},
                 const std::string& service =
                     R"("effectSource": "SoundManager/Effects", "loopSource": "SoundManager/Loop", "buttonClick": "tap.wav")") {
  // Both arguments are spliced in as raw JSON. `extra` follows the closing brace of the
  // SoundManager object, so when not empty it must begin with a comma. `service` follows the type
  // field and its comma, so it must hold at least one field and end without a comma.
  return R"({"objects": [
      {"name": "SoundManager", "components": [{"type": "SoundManager", )" +
         service + R"(}],
       "children": [
         {"name": "Effects", "components": [{"type": "AudioSource", "playOnAwake": false}]},
         {"name": "Loop", "components": [{"type": "AudioSource", "loop": true, "playOnAwake": false}]}]})" +
         extra + "]}";
}

// Loads through the world's own asset store and gives back a reference holding both path and
// asset. A failed load is recorded as a test failure and yields an empty reference, which the
// service would take as "no clip".
AssetRef<AudioClip> Clip(TestWorld& tw, const std::string& path) {
  std::string error;
  AssetRef<AudioClip> ref;
  std::shared_ptr<AssetBase> asset = tw.world().assets().Load(AssetKind::AudioClip, path, &error);
  EXPECT_TRUE(asset) << error;
  if (asset) ref.Assign(path, asset);
  return ref;
}

// "Play hum_loop.wav loop" lines of one source's records, for order checks.
std::vector<std::string> Story(const RecordingAudioBackend& audio, const std::string& source) {
  std::vector<std::string> lines;
  for (const AudioRecord& r : audio.records()) {
    // The filter is the name of the object carrying the source, "Effects" or "Loop" in these
    // rooms.
    if (r.source != source) continue;
    std::string line = AudioEventName(r.event);
    // Clip and loop mark are added only where the record has them, which is why a stopped loop
    // reads "Stop hum_loop.wav" without the word loop.
    if (!r.clip.empty()) line += " " + r.clip;
    if (r.loop) line += " loop";
    lines.push_back(line);
  }
  return lines;
}

// Counts lines, not occurrences: a line holding the fragment twice still adds one.
int LinesContaining(const LogCapture& log, const std::string& fragment) {
  int n = 0;
  for (const LogLine& line : log.Lines()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

TEST(SoundManagerTest, TwoEffectsInOneFrameAreBothHeardOverEachOther) {
  TestWorld tw(Options());
  ASSERT_TRUE(tw.LoadSceneJson(Room(R"(,
      {"name": "Cup", "components": [{"type": "FrameSound", "clip": "tap.wav", "frame": 3}]},
      {"name": "Bell", "components": [{"type": "FrameSound", "clip": "hum_loop.wav", "frame": 3}]})"),
                               "Room"))
      << tw.loadErrors();
  // Both props wait for frame 3, so silence up to here also shows that the sources do not start by
  // themselves.
  tw.StepFrames(2);
  EXPECT_TRUE(tw.audio().records().empty());

  tw.StepFrames(1);
  // The records follow the scene's listing, Cup before Bell, and both are one-shots on the same
  // source.
  EXPECT_EQ(Story(tw.audio(), "Effects"), (std::vector<std::string>{"OneShot tap.wav", "OneShot hum_loop.wav"}));
  ASSERT_EQ(tw.audio().records().size(), 2u);
  EXPECT_EQ(tw.audio().records()[0].frame, 3u);
  EXPECT_EQ(tw.audio().records()[1].frame, 3u);
  // The recorder is asked by clip name here and by source name two lines below; it answers to
  // either.
  EXPECT_TRUE(tw.audio().IsAudible("tap.wav"));
  EXPECT_TRUE(tw.audio().IsAudible("hum_loop.wav"));
  EXPECT_FALSE(tw.audio().IsPlaying("Loop"));

  // The second did not cut the first: each runs its own length.
  tw.StepSeconds(0.3f);
  EXPECT_FALSE(tw.audio().IsPlaying("tap.wav"));
  EXPECT_TRUE(tw.audio().IsAudible("hum_loop.wav"));
}

TEST(SoundManagerTest, ASecondLoopReplacesTheFirstAndStopLoopEndsIt) {
  TestWorld tw(Options());
  ASSERT_TRUE(tw.LoadSceneJson(Room(R"(,
      {"name": "Switch", "components": [{"type": "FrameSound", "clip": "hum_loop.wav", "frame": 2, "loop": true}]},
      {"name": "Teapot", "components": [{"type": "FrameSound", "clip": "tap.wav", "frame": 40, "loop": true}]})"),
                               "Room"))
      << tw.loadErrors();
  SoundManager* sound = SoundManager::instance;
  ASSERT_NE(sound, nullptr);

  tw.StepFrames(39);  // 0.65 s: past the hum's own 0.5 s, a loop goes on
  EXPECT_TRUE(tw.audio().IsAudible("hum_loop.wav"));
  EXPECT_TRUE(sound->loopSource->isPlaying());

  // This is frame 40, when Teapot asks for its own loop on the source the hum still occupies.
  tw.StepFrames(1);
  EXPECT_FALSE(tw.audio().IsPlaying("hum_loop.wav"));
  EXPECT_TRUE(tw.audio().IsAudible("tap.wav"));
  // The old loop is stopped before the new one plays, so the recorder sees an explicit end and
  // never two loops on this source.
  EXPECT_EQ(Story(tw.audio(), "Loop"),
            (std::vector<std::string>{"Play hum_loop.wav loop", "Stop hum_loop.wav", "Play tap.wav loop"}));
  // One second is four times the length of tap.wav, so it can still be playing only because it
  // repeats.
  tw.StepSeconds(1);
  EXPECT_TRUE(tw.audio().IsPlaying("tap.wav"));
  EXPECT_EQ(sound->loopSource->clip.path(), "tap.wav");

  sound->StopLoop();
  EXPECT_FALSE(tw.audio().IsPlaying("Loop"));
  // Stopping also drops the clip from the source, so an ended loop leaves nothing behind to be
  // started again.
  EXPECT_FALSE(sound->loopSource->clip);
  // One stop came from the hum being replaced, the other from StopLoop.
  EXPECT_EQ(tw.audio().Count(AudioEvent::Stop, "Loop"), 2);
  // The record still names the clip although the source no longer holds it.
  EXPECT_EQ(tw.audio().records().back().clip, "tap.wav");

  // Released objects call it whatever plays: with nothing playing it sends nothing.
  const size_t before = tw.audio().records().size();
  sound->StopLoop();
  tw.StepFrames(1);
  EXPECT_EQ(tw.audio().records().size(), before);
}

TEST(SoundManagerTest, VolumeZeroSilencesBothSourcesAndLaterEffectsUntilRaised) {
  TestWorld tw(Options());
  ASSERT_TRUE(tw.LoadSceneJson(Room(R"(,
      {"name": "Switch", "components": [{"type": "FrameSound", "clip": "hum_loop.wav", "frame": 1, "loop": true}]})"),
                               "Room"))
      << tw.loadErrors();
  SoundManager* sound = SoundManager::instance;
  ASSERT_NE(sound, nullptr);
  tw.StepFrames(2);
  ASSERT_TRUE(tw.audio().IsAudible("Loop"));

  sound->ChangeVolume(0);
  // One volume record per source, even though nothing is playing on Effects: the change is applied
  // to the source and not to a running sound.
  EXPECT_EQ(tw.audio().Count(AudioEvent::Volume, "Effects"), 1);
  EXPECT_EQ(tw.audio().Count(AudioEvent::Volume, "Loop"), 1);
  EXPECT_TRUE(tw.audio().IsPlaying("Loop"));  // silent, not stopped
  EXPECT_FALSE(tw.audio().IsAudible("Loop"));
  // An effect started while muted is really played, only at volume zero, so the next three checks
  // tell playing from audible, by clip and by source.
  sound->PlayEffect(sound->buttonClick);
  tw.StepFrames(1);
  EXPECT_TRUE(tw.audio().IsPlaying("tap.wav"));
  EXPECT_FALSE(tw.audio().IsAudible("tap.wav"));
  EXPECT_FALSE(tw.audio().IsAudible("Effects"));

  struct Case {
    float set;
    float heard;  // clamped to 0..1
  };
  // The values go up, down, past both ends and up again in one world: 2 is held to 1, −1 to 0, and
  // the last case shows that sound returns after silence.
  const Case cases[] = {{1, 1}, {0.5f, 0.5f}, {2, 1}, {-1, 0}, {0.25f, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    tw.StepSeconds(0.3f);  // the last click has ended
    sound->ChangeVolume(c.set);
    // The loop has been running since frame 1 and must follow the change at once, while the effect
    // below starts after it and must pick the volume up.
    EXPECT_FLOAT_EQ(tw.audio().AudibleVolume("Loop"), c.heard);
    sound->PlayEffect(sound->buttonClick);
    EXPECT_FLOAT_EQ(tw.audio().AudibleVolume("Effects"), c.heard);
    EXPECT_TRUE(tw.audio().IsPlaying("Loop"));
  }

  // The settings slider reaches it by name.
  MethodArg half;
  half.kind = MethodArgKind::Float;
  half.floatValue = 0.5f;
  // Both methods must stay callable by name, with a float argument for the volume and none for
  // StopLoop.
  EXPECT_TRUE(sound->CallMethod("ChangeVolume", half));
  EXPECT_FLOAT_EQ(tw.audio().AudibleVolume("Loop"), 0.5f);
  EXPECT_TRUE(sound->CallMethod("StopLoop"));
  EXPECT_FALSE(tw.audio().IsPlaying("Loop"));
}

TEST(SoundManagerTest, TheButtonClickPlaysOnTheEffectSourceForEveryTap) {
  TestWorld tw(Options());
  ASSERT_TRUE(tw.LoadSceneJson(Room(R"(,
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
       "children": [
         {"name": "Home", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"},
                                         {"type": "Button"}, {"type": "ClickSound"}]}]})"),
                               "Room"))
      << tw.loadErrors();
  // ClickSound hears clicks only once its Start has run, so a frame passes before the first tap.
  tw.StepFrames(1);
  const Rect r = tw.Find("Canvas/Home")->GetComponent<RectTransform>()->screenRect();
  // Taken from the laid-out rectangle, so the test does not depend on where default anchors put
  // the button.
  const ScreenPoint centre{r.x + r.width / 2, r.y + r.height / 2};

  tw.Tap(centre);
  EXPECT_EQ(Story(tw.audio(), "Effects"), (std::vector<std::string>{"OneShot tap.wav"}));
  EXPECT_TRUE(tw.audio().IsAudible("tap.wav"));
  // A quick second tap is heard over the first; a tap beside the button plays nothing.
  tw.Tap(centre);
  // Fifty pixels outside the rectangle on both axes, so the count below stays at the two taps that
  // hit.
  tw.Tap(ScreenPoint{r.x - 50, r.y - 50});
  EXPECT_EQ(tw.audio().Count(AudioEvent::OneShot, "tap.wav"), 2);
  EXPECT_FALSE(tw.audio().IsPlaying("Loop"));
}

TEST(SoundManagerTest, WithoutItsSourcesEveryOperationDoesNothingAndSaysSoOnce) {
  struct Case {
    const char* name;
    const char* service;  // the SoundManager's fields
    bool destroyAfterLoad;
  };
  // Two ways to be without sources: the references were never set, or they were set and their
  // objects are gone. The service has to treat both alike.
  const Case cases[] = {
      {"sources not configured", R"("buttonClick": "tap.wav")", false},
      {"source objects destroyed",
       R"("effectSource": "SoundManager/Effects", "loopSource": "SoundManager/Loop", "buttonClick": "tap.wav")", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld tw(Options());
    ASSERT_TRUE(tw.LoadSceneJson(Room({}, c.service), "Room")) << tw.loadErrors();
    SoundManager* sound = SoundManager::instance;
    ASSERT_NE(sound, nullptr);
    const AssetRef<AudioClip> hum = Clip(tw, "hum_loop.wav");
    if (c.destroyAfterLoad) {
      // The loop is running when its source is destroyed, so the check further down that the hum
      // is not playing has something to prove in this case.
      sound->PlayLoop(hum);
      Destroy(tw.Find("SoundManager/Effects"));
      Destroy(tw.Find("SoundManager/Loop"));
    }
    tw.StepFrames(1);
    // Wipes the Play record and whatever the destruction left, so that an empty record list speaks
    // only for the calls below.
    tw.audio().Clear();

    // The second round is there to show a message that would repeat.
    for (int i = 0; i < 2; ++i) {
      sound->PlayEffect(sound->buttonClick);
      sound->PlayLoop(hum);
      sound->StopLoop();
      sound->ChangeVolume(0.5f);
      tw.StepFrames(1);
    }
    EXPECT_TRUE(tw.audio().records().empty());
    EXPECT_FALSE(tw.audio().IsPlaying("hum_loop.wav"));
    // PlayEffect and ChangeVolume together make four calls that concern the effect source, and
    // PlayLoop, StopLoop and ChangeVolume six for the loop source, yet each source is reported
    // once in the world's whole log.
    EXPECT_EQ(LinesContaining(tw.log(), "has no effectSource"), 1);
    EXPECT_EQ(LinesContaining(tw.log(), "has no loopSource"), 1);
  }
}

TEST(SoundManagerTest, NoClipPlaysNothingAndAnEmptyLoopEndsTheCurrentOne) {
  TestWorld tw(Options());
  ASSERT_TRUE(tw.LoadSceneJson(Room({}, R"("effectSource": "SoundManager/Effects", "loopSource": "SoundManager/Loop")"),
                               "Room"))
      << tw.loadErrors();
  SoundManager* sound = SoundManager::instance;
  ASSERT_NE(sound, nullptr);
  tw.StepFrames(1);

  // No button click configured: the click is silent, and nothing complains per click.
  sound->PlayEffect(sound->buttonClick);
  // With no loop running, an empty clip must leave no record at all, neither a Play nor a Stop.
  sound->PlayLoop({});
  sound->StopLoop();
  tw.StepFrames(1);
  EXPECT_TRUE(tw.audio().records().empty());
  // The whole log is required to be empty, so a missing clip counts as ordinary content, unlike a
  // missing source, which is reported.
  EXPECT_TRUE(tw.log().Lines().empty());

  sound->PlayLoop(Clip(tw, "hum_loop.wav"));
  tw.StepFrames(1);
  // An empty clip still ends the running loop, and the two-line story below shows that no Play
  // follows the Stop.
  sound->PlayLoop({});
  EXPECT_FALSE(tw.audio().IsPlaying("Loop"));
  EXPECT_EQ(Story(tw.audio(), "Loop"), (std::vector<std::string>{"Play hum_loop.wav loop", "Stop hum_loop.wav"}));
}

TEST(SoundManagerTest, EachSceneHasItsOwnServiceAndItsLoopEndsWithIt) {
  TestWorld tw(Options());
  ASSERT_TRUE(tw.LoadSceneJson(Room(R"(,
      {"name": "Switch", "components": [{"type": "FrameSound", "clip": "hum_loop.wav", "frame": 1, "loop": true}]})"),
                               "Kitchen"))
      << tw.loadErrors();
  // This pointer belongs to the Kitchen scene and must not be used after the next load.
  SoundManager* kitchen = SoundManager::instance;
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(kitchen->gameObject()->name, "SoundManager");
  tw.StepFrames(2);
  ASSERT_TRUE(tw.audio().IsPlaying("hum_loop.wav"));

  ASSERT_TRUE(tw.LoadSceneJson(Room(), "Bedroom")) << tw.loadErrors();
  ASSERT_NE(SoundManager::instance, nullptr);
  // Both rooms call the object "SoundManager", so only the name of its scene tells the new service
  // from the old.
  EXPECT_EQ(SoundManager::instance->gameObject()->scene()->name(), "Bedroom");
  // Nobody called StopLoop: the hum ended because the scene holding its source was replaced.
  EXPECT_FALSE(tw.audio().IsPlaying("hum_loop.wav"));
  SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
  EXPECT_TRUE(tw.audio().IsAudible("tap.wav"));

  // A scene without the service leaves the instance null instead of pointing at the Bedroom's,
  // which is why the props above test it before each use.
  ASSERT_TRUE(tw.LoadSceneJson(R"({"objects": [{"name": "Empty"}]})", "Menu")) << tw.loadErrors();
  EXPECT_EQ(SoundManager::instance, nullptr);
}

}  // namespace
