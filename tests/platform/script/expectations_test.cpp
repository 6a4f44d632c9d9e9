// The checks of input scripts that read components through their field visitors, engine
// properties (rotation, animator, tint), the time scale, the sound recorder and class-level state,
// on the fixture scene of tests/data/expect_scenes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/data/component_registry.h"
#include "platform/object/scene.h"
#include "platform/render/sprite_modes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/content_check.h"
#include "platform/script/class_state.h"
#include "platform/script/script_runner.h"
#include "platform/testing/test_world.h"
#include "platform/world/platform_registry.h"
#include "platform/world/world.h"
#include "support/playroom_components.h"

namespace {

// Points at a renderer, an object, and keeps a list: the reference and list kinds of fields.
class Sign : public Component {
  PLAYHOUSE_COMPONENT(Sign)
 public:
  Ref<SpriteRenderer> look;
  Ref<GameObject> nothing;
  std::vector<int> marks;
  void Fields(FieldVisitor& v) override {
    Component::Fields(v);
    // Declared as a renderer, so a script may give it as Shelf/Cup#SpriteRenderer or as the plain
    // object path Shelf/Cup; an object without a renderer fails with the list of components it
    // has.
    v("look", look);
    v("nothing", nothing);
    v("marks", marks);
  }
};

void RegisterFixtureComponents(ComponentRegistry& registry) {
  RegisterPlayroomComponents(registry);
  registry.Add<Sign>();
}

std::string ExpectAssets() { return std::string(PLAYHOUSE_TEST_DATA) + "/expect_scenes"; }

// Holds options only; the scene named Shelf is opened by the scripts themselves. The registration
// hook goes in here because the world has to know the component types before such a script is
// checked and run.
TestWorldOptions Shelf() {
  TestWorldOptions o;
  o.assetsDir = ExpectAssets();
  o.registerComponents = RegisterFixtureComponents;
  return o;
}

// The class-state test runs these scripts without the added first line, so the line numbers in its
// failures start at 1 instead of 2.
struct Case {
  const char* script;   // after "scene Shelf" on line 1
  const char* failure;  // null: the script passes
};

// Each case in a fresh world; a failure must stop the run before the wait that follows it.
void RunCases(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->script);
    TestWorld tw(Shelf());
    ScriptRunner runner(tw);
    const ScriptResult r = runner.RunText(std::string("scene Shelf\n") + c->script + "\nwait 1\n", "t.txt");
    // Settled before the comparison below, because comparing a std::string with a null const char*
    // is undefined behaviour.
    if (!c->failure) {
      EXPECT_TRUE(r.passed) << r.failure;
      continue;
    }
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.failure, c->failure);
    // Rests on the wait taking the count to 60 or more. The lines of a failing case, taps
    // included, therefore have to stay under 60 frames together.
    EXPECT_LT(tw.world().time().frameCount, 60u) << "the wait after the failure did not run";
  }
}

// Numbers match within a small tolerance: a size of 1.009 passes against 1.00 and 1.02 does not.
// The rotation -315.005 is the same angle as 44.995, so it is 0.005 from 45. The alpha byte 80 is
// 128/255, about 0.502, so 0.495 passes while the failure text shows the found value rounded to
// 0.50.
TEST(ExpectationsTest, EachCheckPassesOnWhatTheSceneSetAndOtherwiseNamesTheLineWhatWasExpectedAndWhatWasFound) {
  // The color property and the color field differ in alpha. On Shelf/Cup, #ff8000 passes because
  // six digits leave alpha out of the comparison. On Shelf/Cup#SpriteRenderer the same value fails
  // against #ff800080, since the field is compared with its alpha. A list must match in length
  // too: [1, 2] fails against [1, 2, 3].
  const Case cases[] = {
      // rotation: world degrees (the shelf turns 30, the cup 15 more), equal modulo 360.
      {"expect Shelf/Cup rotation 45", nullptr},
      {"expect Shelf/Cup rotation -315.005", nullptr},
      {"expect Shelf/Cup#Transform localRotation 15", nullptr},
      {"expect Shelf/Cup rotation 15", "t.txt:2: expect Shelf/Cup rotation: expected 15.00, found 45.00"},
      // animator: the default state plays from the first frame.
      {"expect Jar animator rest", nullptr},
      {"expect Jar animator lift", "t.txt:2: expect Jar animator: expected lift, found rest"},
      {"expect Lamp animator rest", "t.txt:2: expect Lamp animator: no animator on Lamp"},
      // color and alpha of the first sprite renderer; #rrggbb leaves alpha out.
      {"expect Shelf/Cup color #ff8000", nullptr},
      {"expect Shelf/Cup color #FF800080", nullptr},
      {"expect Shelf/Cup alpha 0.495", nullptr},
      {"expect Shelf/Cup color #ff0000", "t.txt:2: expect Shelf/Cup color: expected #ff0000, found #ff8000"},
      {"expect Shelf/Cup color #ff8000ff", "t.txt:2: expect Shelf/Cup color: expected #ff8000ff, found #ff800080"},
      {"expect Shelf/Cup alpha 1", "t.txt:2: expect Shelf/Cup alpha: expected 1.00, found 0.50"},
      {"expect Lamp color #ffffff", "t.txt:2: expect Lamp color: no sprite renderer on Lamp"},
      // The time scale.
      {"expect-timescale 1.005", nullptr},
      {"expect-timescale 0", "t.txt:2: expect-timescale: expected 0.00, found 1.00"},
      // Fields by kind: numbers, bools, strings, enums, vectors, colours, assets, references, lists.
      {"expect Shelf/Cup#SpriteRenderer sortingOrder 3", nullptr},
      {"expect Shelf/Cup#SpriteRenderer sortingOrder 4", "t.txt:2: expect Shelf/Cup#SpriteRenderer sortingOrder: expected 4, found 3"},
      {"expect Shelf/Cup#SpriteRenderer flipX false", nullptr},
      {"expect Shelf/Cup#SpriteRenderer flipX true", "t.txt:2: expect Shelf/Cup#SpriteRenderer flipX: expected true, found false"},
      {"expect Shelf/Cup#SpriteRenderer sortingLayerName Character_Layer", nullptr},
      {"expect Shelf/Cup#SpriteRenderer sortingLayerName \"Default\"",
       "t.txt:2: expect Shelf/Cup#SpriteRenderer sortingLayerName: expected \"Default\", found \"Character_Layer\""},
      {"expect Shelf/Cup#SpriteRenderer drawMode Sliced", nullptr},
      {"expect Shelf/Cup#SpriteRenderer drawMode Simple", "t.txt:2: expect Shelf/Cup#SpriteRenderer drawMode: expected Simple, found Sliced"},
      {"expect Shelf/Cup#SpriteRenderer size 2 1.009", nullptr},
      {"expect Shelf/Cup#SpriteRenderer size [2, 1]", nullptr},
      {"expect Shelf/Cup#SpriteRenderer size 2 1.02",
       "t.txt:2: expect Shelf/Cup#SpriteRenderer size: expected (2.00, 1.02), found (2.00, 1.00)"},
      {"expect Shelf/Cup#SpriteRenderer color #ff800080", nullptr},
      {"expect Shelf/Cup#SpriteRenderer color #ff8000", "t.txt:2: expect Shelf/Cup#SpriteRenderer color: expected #ff8000, found #ff800080"},
      {"expect Shelf/Cup#SpriteRenderer sprite art/red.svg", nullptr},
      {"expect Shelf/Cup#SpriteRenderer sprite art/blue.svg",
       "t.txt:2: expect Shelf/Cup#SpriteRenderer sprite: expected art/blue.svg, found art/red.svg"},
      {"expect Shelf/Cup#SpriteRenderer sprite none", "t.txt:2: expect Shelf/Cup#SpriteRenderer sprite: expected none, found art/red.svg"},
      {"expect Lamp#Switch target Lamp/Light", nullptr},
      {"expect Lamp#Switch target Shelf", "t.txt:2: expect Lamp#Switch target: expected Shelf, found Lamp/Light"},
      {"expect Lamp#Switch target Shelf/Mug",
       "t.txt:2: expect Lamp#Switch target: expected a path to an object in the scene, found \"Shelf/Mug\" (no object \"Mug\" under \"Shelf\")"},
      {"expect Sign#Sign look Shelf/Cup#SpriteRenderer", nullptr},
      {"expect Sign#Sign look Shelf/Cup", nullptr},
      {"expect Sign#Sign look Jar",
       "t.txt:2: expect Sign#Sign look: expected a SpriteRenderer component on \"Jar\", found components Transform, Animator"},
      {"expect Sign#Sign nothing none", nullptr},
      {"expect Sign#Sign nothing Jar", "t.txt:2: expect Sign#Sign nothing: expected Jar, found none"},
      {"expect Sign#Sign marks [1, 2, 3]", nullptr},
      {"expect Sign#Sign marks [1, 2]", "t.txt:2: expect Sign#Sign marks: expected [1, 2], found [1, 2, 3]"},
      {"expect Jar#Animator controller [\"anims/rest.anim.json\", \"anims/lift.anim.json\"]", nullptr},
      // What the line names is not there.
      {"expect Shelf#SpriteRenderer color #ffffff", "t.txt:2: expect Shelf#SpriteRenderer color: no SpriteRenderer on Shelf (components Transform)"},
      {"expect Mug#SpriteRenderer color #ffffff", "t.txt:2: expect Mug#SpriteRenderer color: no object at Mug"},
  };
  RunCases(std::begin(cases), std::end(cases));
}

// The mistakes here can be judged from the types and the files on disk, without a scene. Nothing
// of the script runs then, not even the correct first line, whereas a wrong value in the table
// above shows up only when its line is reached.
TEST(ExpectationsTest, AFieldLineThatDoesNotFitItsTypeStopsTheScriptBeforeAnythingRunsAsTheSceneLoaderReportsIt) {
  struct FitCase {
    const char* line;       // line 2
    const char* component;  // the same mistake in a scene file's component entry; null: none to compare
    // Owns its text, unlike the members above, because two of the messages contain a path that is
    // put together at run time.
    std::string error;
  };
  const std::string missing = ExpectAssets() + "/art/green.svg";
  const FitCase cases[] = {
      {"expect Shelf/Cup#SpriteRenderer colr #ffffff", R"({ "type": "SpriteRenderer", "colr": "#ffffff" })",
       "t.txt:2: expect Shelf/Cup#SpriteRenderer colr: expected a field of SpriteRenderer (enabled, sortingLayerName, "
       "sortingOrder, sprite, color, flipX, flipY, drawMode, size, maskInteraction), found \"colr\""},
      {"expect Shelf/Cup#SpriteRender color #ffffff", nullptr,
       "t.txt:2: expect Shelf/Cup#SpriteRender color: expected a registered component type after '#', found \"SpriteRender\""},
      {"expect Shelf/Cup#SpriteRenderer flipX yes", R"({ "type": "SpriteRenderer", "flipX": "yes" })",
       "t.txt:2: expect Shelf/Cup#SpriteRenderer flipX: expected true or false, found \"yes\""},
      {"expect Shelf/Cup#SpriteRenderer drawMode Tiled", R"({ "type": "SpriteRenderer", "drawMode": "Tiled" })",
       "t.txt:2: expect Shelf/Cup#SpriteRenderer drawMode: expected a SpriteDrawMode name (Simple, Sliced), found \"Tiled\""},
      {"expect Shelf/Cup#SpriteRenderer size 1", R"({ "type": "SpriteRenderer", "size": 1 })",
       "t.txt:2: expect Shelf/Cup#SpriteRenderer size: expected [x, y], found 1"},
      {"expect Shelf/Cup#SpriteRenderer color red", R"({ "type": "SpriteRenderer", "color": "red" })",
       "t.txt:2: expect Shelf/Cup#SpriteRenderer color: expected a colour: [r, g, b] or [r, g, b, a] from 0 to 1, or "
       "\"#RRGGBB\" or \"#RRGGBBAA\", found \"red\""},
      {"expect Shelf/Cup#SpriteRenderer sortingOrder 1.5", R"({ "type": "SpriteRenderer", "sortingOrder": 1.5 })",
       "t.txt:2: expect Shelf/Cup#SpriteRenderer sortingOrder: expected a whole number (an int), found 1.5"},
      {"expect Shelf/Cup#SpriteRenderer sprite art/green.svg", R"({ "type": "SpriteRenderer", "sprite": "art/green.svg" })",
       "t.txt:2: expect Shelf/Cup#SpriteRenderer sprite: expected an existing sprite file (.svg or .png) under the assets "
       "folder, found \"art/green.svg\" (no file at " + missing + ")"},
      {"expect Sign#Sign marks 1 2", R"({ "type": "Sign", "marks": "1 2" })",
       "t.txt:2: expect Sign#Sign marks: expected an array, found \"1 2\""},
      {"expect-sound sounds/ding.wav", nullptr,
       "t.txt:2: expect-sound sounds/ding.wav: expected an existing audio clip file (.wav or .ogg) under the assets "
       "folder, found \"sounds/ding.wav\" (no file at " + ExpectAssets() + "/sounds/ding.wav)"},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.line);
    TestWorld tw(Shelf());
    ScriptRunner runner(tw);
    const ScriptResult r = runner.RunText(std::string("scene Shelf\n") + c.line + "\nwait 1\n", "t.txt");
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.failure, c.error);
    // Zero commands and zero frames show that the script was refused as a whole; the scene line in
    // front of the mistake was not carried out either.
    EXPECT_EQ(r.commandsRun, 0);
    EXPECT_EQ(tw.world().time().frameCount, 0u);
    EXPECT_NE(tw.world().activeScene().name(), "Shelf");
    if (!c.component) continue;
    // The scene loader says the same: one reader judges both.
    const std::string scene = std::string(R"({ "objects": [ { "name": "Cup", "components": [ )") + c.component + " ] } ] }";
    std::string_view expected(c.error);
    // Skips the position and the command. The pattern contains "expected", so the word expect at
    // the start of the command does not match; adding 2 drops the colon and the space, and the
    // text starts at "expected".
    expected = expected.substr(expected.find(": expected ") + 2);
    // Cuts at the last ", found ", so the flipX row leaves "expected true or false". What was
    // found is dropped and the requirement remains to be compared.
    expected = expected.substr(0, expected.rfind(", found "));
    EXPECT_FALSE(tw.LoadSceneJson(scene, "Mistake"));
    // The separator is put back so that the requirement has to match to its end: a loader message
    // with further words before ", found " would not pass.
    EXPECT_NE(tw.loadErrors().find(std::string(expected) + ", found "), std::string::npos) << tw.loadErrors();
  }
}

TEST(ExpectationsTest, ScriptProblemsOfParsingAndOfTypesAreReportedTogetherInLineOrder) {
  TestWorld tw(Shelf());
  ScriptRunner runner(tw);
  const ScriptResult r = runner.RunText(
      "scene Shelf\n"
      "expect Shelf/Cup#SpriteRenderer flipY 0\n"
      "tap 1\n"
      "expect Cup#Switch radius\n"
      "expect-sound sounds/tap.wav\n"
      "expect Shelf/Cup#Draggable grabRadius big\n",
      "t.txt");
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.failure,
            "t.txt:2: expect Shelf/Cup#SpriteRenderer flipY: expected true or false, found 0\n"
            "t.txt:3: tap: expected X Y, got \"1\"\n"
            "t.txt:4: expect Cup#Switch radius: expected a value, got nothing\n"
            "t.txt:6: expect Shelf/Cup#Draggable grabRadius: expected a number, found \"big\"");
  EXPECT_EQ(tw.world().time().frameCount, 0u);
}

// A successful expect-sound uses up one play. Three taps switch the light on, off and on, which
// gives two plays, so it takes two expect-sound lines before expect-no-sound holds. After a single
// tap the second expect-sound fails, and its message says that nothing played because the play was
// already taken.
TEST(ExpectationsTest, ExpectSoundFindsEachPlayOnceAndExpectNoSoundWantsNoneSinceTheLastSoundCheck) {
  // A tap on the lamp switches its light on, and the light's source plays tap.wav as it comes on.
  const Case cases[] = {
      {"expect-no-sound\ntap 3 2\nexpect-sound sounds/tap.wav\nexpect-no-sound", nullptr},
      {"tap 3 2\ntap 3 2\ntap 3 2\nexpect-sound sounds/tap.wav\nexpect-sound sounds/tap.wav\nexpect-no-sound", nullptr},
      {"tap 3 2\nexpect-no-sound",
       "t.txt:3: expect-no-sound: expected no sound since the last sound check, found sounds/tap.wav on Light"},
      {"expect-sound sounds/tap.wav",
       "t.txt:2: expect-sound sounds/tap.wav: no play of sounds/tap.wav since the last sound check (nothing played)"},
      {"tap 3 2\nexpect-sound sounds/tap.wav\nexpect-sound sounds/tap.wav",
       "t.txt:4: expect-sound sounds/tap.wav: no play of sounds/tap.wav since the last sound check (nothing played)"},
      {"tap 3 2\nexpect-sound sounds/chime.ogg",
       "t.txt:3: expect-sound sounds/chime.ogg: no play of sounds/chime.ogg since the last sound check (played: "
       "sounds/tap.wav on Light)"},
  };
  RunCases(std::begin(cases), std::end(cases));

  // A window's mixer keeps no log: the check says so rather than passing.
  TestWorld tw(Shelf());
  // Done before the script starts. The scene makes no sound by itself, as the first case shows, so
  // without a test for the recorder this script would pass.
  tw.world().SetAudio(nullptr);
  ScriptRunner runner(tw);
  EXPECT_EQ(runner.RunText("scene Shelf\nexpect-no-sound\n", "t.txt").failure,
            "t.txt:2: expect-no-sound: sound checks need the recording audio output (a headless run)");
}

TEST(ExpectationsTest, TheTimeScaleIsReadWhenTheLineRuns) {
  TestWorld tw(Shelf());
  ScriptRunner runner(tw);
  ASSERT_TRUE(runner.RunText("scene Shelf\nexpect-timescale 1\n", "t.txt").passed);
  // Changed from outside between two scripts of one runner, so a value remembered from the first
  // run would show as 1.00.
  tw.world().time().timeScale = 0.25f;
  EXPECT_TRUE(runner.RunText("expect-timescale 0.25\n", "t.txt").passed);
  EXPECT_EQ(runner.RunText("expect-timescale 1\n", "t.txt").failure, "t.txt:1: expect-timescale: expected 1.00, found 0.25");
}

// The defaults are the values that the first script of the class-state test expects, so a change
// here has to be made there too; speed 0.5 is matched by 0.505 within the tolerance.
struct Record {
  bool soundOn = true;
  int stars = 0;
  float speed = 0.5f;
  std::string room = "Kitchen";
  Vec3 camera;
  SpriteDrawMode mode = SpriteDrawMode::Simple;
};
// Has static storage because scripts keep reading this object after it is registered: later
// assignments show up without another registration, so it must outlive the runs.
Record g_record;

// The strings are the names a script uses after the dot, and their order is the order in the
// message about an unknown field: soundOn, stars, speed, room, camera, mode.
void RecordFields(Record& r, FieldVisitor& v) {
  v("soundOn", r.soundOn);
  v("stars", r.stars);
  v("speed", r.speed);
  v("room", r.room);
  v("camera", r.camera);
  v("mode", r.mode);
}

TEST(ExpectationsTest, ClassLevelStateIsReadLiveByFieldNameAndAMisspelledNameIsNamed) {
  g_record = Record{};
  RegisterClassState<Record>("Game", g_record, RecordFields);
  TestWorld tw(Shelf());
  ScriptRunner runner(tw);
  const ScriptResult start = runner.RunText(
      "expect-state Game.soundOn true\n"
      "expect-state Game.stars 0\n"
      "expect-state Game.speed 0.505\n"
      "expect-state Game.room Kitchen\n"
      "expect-state Game.camera 0 0 0\n"
      "expect-state Game.mode Simple\n",
      "t.txt");
  EXPECT_TRUE(start.passed) << start.failure;

  g_record.stars = 3;
  g_record.soundOn = false;
  g_record.camera = {1, 2, 3};
  // A Vec3 may leave out its last part, which then counts as 0: camera 1 2 is expected as (1.00,
  // 2.00, 0.00) and fails against z = 3. Wrong names and the enum name Tiled are refused with the
  // accepted ones listed.
  const Case later[] = {
      {"expect-state Game.stars 3\nexpect-state Game.camera [1, 2, 3]", nullptr},
      {"expect-state Game.soundOn true", "t.txt:1: expect-state Game.soundOn: expected true, found false"},
      {"expect-state Game.camera 1 2", "t.txt:1: expect-state Game.camera: expected (1.00, 2.00, 0.00), found (1.00, 2.00, 3.00)"},
      {"expect-state Game.strs 3",
       "t.txt:1: expect-state Game.strs: expected a field of Game (soundOn, stars, speed, room, camera, mode), found \"strs\""},
      {"expect-state Gaem.stars 3", "t.txt:1: expect-state Gaem.stars: expected a class whose state scripts read (Game), found \"Gaem\""},
      {"expect-state Game.mode Tiled",
       "t.txt:1: expect-state Game.mode: expected a SpriteDrawMode name (Simple, Sliced), found \"Tiled\""},
  };
  for (const Case& c : later) {
    SCOPED_TRACE(c.script);
    const ScriptResult r = runner.RunText(c.script, "t.txt");
    EXPECT_EQ(r.passed, c.failure == nullptr) << r.failure;
    if (c.failure) {
      EXPECT_EQ(r.failure, c.failure);
    }
  }
  g_record = Record{};
}

TEST(ExpectationsTest, TheContentCheckerReportsTheFieldMistakesOfShippedScriptsAsARunWould) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time in separate folders.
  const fs::path assets = fs::temp_directory_path() / ("playhouse-expect-check-" + std::to_string(::getpid()));
  fs::remove_all(assets);
  fs::copy(ExpectAssets(), assets, fs::copy_options::recursive);
  fs::create_directories(assets / "demo");
  const std::string tour = (assets / "demo" / "tour.txt").string();
  std::ofstream(tour) << "scene Shelf\nexpect Shelf/Cup#SpriteRenderer flipX true\nexpect Jar#Animator sped 2\n";
  // A script that does not parse is its caller's to report (the command line prints its syntax errors).
  std::ofstream((assets / "demo" / "broken.txt").string()) << "tap 1\nexpect Jar#Animator sped 2\n";

  // No world is built here to fill a registry, so the platform's own types have to be added by
  // hand before those of the fixture.
  ComponentRegistry registry;
  RegisterPlatformComponents(registry);
  RegisterFixtureComponents(registry);
  const std::vector<std::string> problems = CheckContent(assets.string(), registry);
  // Compares the whole list, so a problem in the copied scenes or a report about broken.txt would
  // fail the test as well.
  EXPECT_EQ(problems, (std::vector<std::string>{
                          tour + ":3: expect Jar#Animator sped: expected a field of Animator (enabled, controller, "
                                 "playOnStart, speed), found \"sped\""}));
  fs::remove_all(assets);
}

}  // namespace
