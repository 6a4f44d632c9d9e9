// Opening scenes through the scene manager: lifecycle at load, the catalogue, requests applied at
// the end of the frame, and a broken scene leaving the open one in place.

#include <gtest/gtest.h>

#include "platform/scene/scene_test_types.h"

using namespace scene_test;

namespace {

// The float numerator makes this a float division, about 0.0167 s; with two ints, 1 / 60 would be
// 0.
constexpr float kDt = 1.0f / 60;

// Asks for a scene load from its Update, as a button would.
class Requester : public Component {
  PLAYHOUSE_COMPONENT(Requester)

 public:
  std::string scene;
  // Exposes the target under the JSON key "scene", so a scene text can set it. A key that is no
  // field of its component is refused, as the broken scene test shows with "sped".
  void Fields(FieldVisitor& v) override {
    Component::Fields(v);
    v("scene", scene);
  }
  // Asks again on each frame it runs; in the test below one frame is enough, because the load
  // destroys this component. The journal line is built after LoadScene returns, so a name that is
  // still the old scene's, followed by ", pending", proves that the request was only queued.
  void Update() override {
    SceneManager& scenes = World::Current().scenes();
    scenes.LoadScene(scene);
    Journal().push_back("requested " + scene + " in " + scenes.activeSceneName() +
                        (scenes.HasPendingLoad() ? ", pending" : ""));
  }
};

// Gives each test its own world. Members are built in declaration order and the constructor body
// runs last, so the world exists when Requester is registered, and Requester is known before a
// scene text names it.
class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() { world->registry().Add<Requester>(); }
  std::unique_ptr<World> world = MakeFixtureWorld();
  LogCapture log{/*quiet*/ true};
  SceneManager& scenes() { return world->scenes(); }
};

TEST_F(SceneManagerTest, AwakeAndOnEnableOfEveryObjectComeBeforeAnyStartWhichWaitsForTheNextFrame) {
  ASSERT_TRUE(scenes().LoadSceneNow("Alpha"));
  // A2 is inactive: nothing of it runs; B's second recorder is disabled: Awake only.
  const std::vector<std::string> atLoad = {"A.Awake",   "A.OnEnable", "A1.Awake", "A1.OnEnable", "A3a.Awake",
                                           "A3a.OnEnable", "B.Awake",  "B.OnEnable", "B.Awake"};
  // The order is object by object: A gets both Awake and OnEnable before A1 gets either. B.Awake
  // appears twice because B carries two recorders.
  EXPECT_EQ(Journal(), atLoad);
  Journal().clear();
  world->Frame(kDt);
  // Every Start comes before the first Update, within the same frame. B appears once in each
  // group, since its disabled recorder gets neither call.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Start", "A1.Start", "A3a.Start", "B.Start", "A.Update", "A1.Update",
                                                 "A3a.Update", "B.Update"}));
}

TEST_F(SceneManagerTest, CatalogueByNameBuildIndexAndFile) {
  const ProjectSettings& s = scenes().settings();
  ASSERT_EQ(s.sceneCount(), 3);
  EXPECT_EQ(s.SceneAt(1)->name, "Beta");
  EXPECT_EQ(s.FindScene("Alpha")->file, "rooms/alpha.json");
  // Positions run from 0 to 2, so 3 is the first one past the end and yields null.
  EXPECT_EQ(s.SceneAt(3), nullptr);

  struct Case {
    std::string request;  // empty: by index
    int index;
    const char* name;
    // The expected position after the load; -1 means the open scene is not in the catalogue.
    int buildIndex;
  };
  const Case cases[] = {
      {"Beta", -1, "Beta", 1},
      {"", 0, "Alpha", 0},
      {"rooms/beta.json", -1, "Beta", 1},  // a catalogued file takes its catalogue name and position
      {kFixtureAssets + "/rooms/alpha.json", -1, "Alpha", 0},
      {"rooms/includes.json", -1, "includes", -1},  // not catalogued, no "name": the file's stem
  };
  // All cases load into the same world, each replacing the scene before it, so the last one,
  // includes.json, is still open for the path check after the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.empty() ? "by index" : c.request);
    ASSERT_TRUE(c.request.empty() ? scenes().LoadSceneNow(c.index) : scenes().LoadSceneNow(c.request))
        << ::testing::PrintToString(scenes().lastErrors());
    EXPECT_EQ(scenes().activeSceneName(), c.name);
    EXPECT_EQ(scenes().activeSceneBuildIndex(), c.buildIndex);
    EXPECT_EQ(world->activeScene().name(), c.name);
  }
  // The request was relative to the assets folder, but the scene keeps the full path.
  EXPECT_EQ(world->activeScene().path(), kFixtureAssets + "/rooms/includes.json");
  ASSERT_TRUE(scenes().LoadSceneFromString(R"({"objects":[]})", "Fixture"));
  EXPECT_EQ(scenes().activeSceneName(), "Fixture");
  EXPECT_EQ(scenes().activeSceneBuildIndex(), -1);
}

TEST_F(SceneManagerTest, ARequestReplacesTheSceneAtTheEndOfTheFrame) {
  // Recorder stands before Requester on the object, which is why "Old.Update" precedes the
  // "requested" line in the journal.
  ASSERT_TRUE(scenes().LoadSceneFromString(
      R"({"objects":[{"name":"Old","components":[{"type":"Recorder"},{"type":"Requester","scene":"Beta"}]}]})", "Start"));
  Ref<GameObject> old = At(*world, "Old");
  ASSERT_TRUE(old);
  world->Frame(kDt);  // Start, then Update asks for Beta
  EXPECT_EQ(scenes().activeSceneName(), "Beta");
  EXPECT_FALSE(old) << "the old scene is gone after the frame that asked";

  // The old scene is fully torn down, OnDisable then OnDestroy, before the new one awakes. Beta
  // Thing has no Start here because the swap comes after this frame's updates; its Start opens the
  // next frame.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Old.Awake", "Old.OnEnable", "Old.Start", "Old.Update",
                                                 "requested Beta in Start, pending", "Old.OnDisable", "Old.OnDestroy", "Beta Thing.Awake",
                                                 "Beta Thing.OnEnable"}));
  EXPECT_FALSE(scenes().HasPendingLoad());
  Journal().clear();
  world->Frame(kDt);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Beta Thing.Start", "Beta Thing.Update"}));
}

TEST_F(SceneManagerTest, TheLastRequestOfAFrameWins) {
  ASSERT_TRUE(scenes().LoadSceneNow("Alpha"));
  Ref<GameObject> a = At(*world, "A");
  // Requests by name and by index compete for the same pending load: index 0 is Alpha, so it
  // displaces Beta, and Beta is never opened.
  scenes().LoadScene("Beta");
  scenes().LoadScene(0);
  EXPECT_TRUE(scenes().HasPendingLoad());
  world->Frame(kDt);
  EXPECT_FALSE(scenes().HasPendingLoad());
  EXPECT_EQ(scenes().activeSceneName(), "Alpha");
  EXPECT_FALSE(a) << "Alpha was opened afresh";
  EXPECT_NE(At(*world, "A"), nullptr);
}

TEST_F(SceneManagerTest, ABrokenSceneKeepsTheOpenOneAndLogsEveryProblem) {
  ASSERT_TRUE(scenes().LoadSceneNow("Beta"));
  // Uses up Beta Thing's Start before the journal is cleared, so that later frames can add only
  // Update lines.
  world->Frame(kDt);
  Ref<GameObject> thing = At(*world, "Beta Thing");
  Journal().clear();

  scenes().LoadScene("Broken");
  world->Frame(kDt);
  // The message names the file, then the place in it, counted from zero: the second object, its
  // first component, the key "sped".
  const std::string problem =
      "rooms/broken_field.json: /objects/1/components/0/sped: expected a field of Probe (enabled, flag, count, speed, "
      "label, mood, offset, target, tint, numbers, words, sprite, sound, frames), found the key \"sped\"";
  EXPECT_EQ(scenes().lastErrors(), std::vector<std::string>{problem});
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_TRUE(log.Contains(problem));
  bool loggedAsError = false;
  // Level and text must match on the same line; Contains above checks the text alone.
  for (const LogLine& line : log.Lines()) loggedAsError = loggedAsError || (line.level == LogLevel::Error && line.text == problem);
  EXPECT_TRUE(loggedAsError);
  EXPECT_EQ(scenes().activeSceneName(), "Beta");
  EXPECT_TRUE(thing) << "the open scene was not touched";
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Beta Thing.Update"})) << "nothing of the broken scene ever ran";
  Journal().clear();
  world->Frame(kDt);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Beta Thing.Update"}));

  struct Case {
    const char* request;
    const char* error;
  };
  // A request without a .json ending can only be a catalogue name, while one with it is tried as a
  // file, so the two fail with different messages.
  const Case refusals[] = {
      {"Gamma", "no scene named \"Gamma\" in the catalogue of project.json, and it is not a .json file"},
      {"rooms/nowhere.json", "rooms/nowhere.json: /: expected a readable scene file, found none at rooms/nowhere.json"},
  };
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.request);
    EXPECT_FALSE(scenes().LoadSceneNow(c.request));
    EXPECT_EQ(scenes().lastErrors(), std::vector<std::string>{c.error});
    EXPECT_TRUE(log.Contains(c.error));
    EXPECT_TRUE(thing);
  }
  EXPECT_FALSE(scenes().LoadSceneNow(7));
  EXPECT_EQ(scenes().lastErrors(), std::vector<std::string>{"no scene at build position 7 (the catalogue has 3)"});
  EXPECT_TRUE(thing);

  ASSERT_TRUE(scenes().LoadSceneNow("Alpha"));
  EXPECT_TRUE(scenes().lastErrors().empty()) << "a load that succeeds clears the last problems";
}

TEST_F(SceneManagerTest, ReloadReopensTheSceneFromItsFile) {
  ASSERT_TRUE(scenes().LoadSceneNow("Alpha"));
  Ref<GameObject> a = At(*world, "A");
  // Like LoadScene, this only queues the load; the Frame call carries it out.
  scenes().ReloadActiveScene();
  world->Frame(kDt);
  EXPECT_EQ(scenes().activeSceneName(), "Alpha");
  EXPECT_EQ(scenes().activeSceneBuildIndex(), 0);
  EXPECT_FALSE(a);
  EXPECT_NE(At(*world, "A"), nullptr);

  ASSERT_TRUE(scenes().LoadSceneFromString(R"({"objects":[{"name":"S"}]})", "S"));
  // A scene opened from text has no file to read again, so the reload is logged as a problem and S
  // stays open.
  scenes().ReloadActiveScene();
  world->Frame(kDt);
  EXPECT_EQ(scenes().activeSceneName(), "S");
  EXPECT_TRUE(log.Contains("the open scene \"S\" was not loaded from a file"));
}

TEST(SceneManagerSettingsTest, ProjectSettingsAreReadOnFirstUseAndKeptWhenBroken) {
  LogCapture log(/*quiet*/ true);
  WorldOptions options;
  options.assetsDir = kFixtureAssets;
  // Built directly, not through MakeFixtureWorld, so the test must register the component types
  // itself before a scene can use them.
  World world(options);
  RegisterTestComponents(world.registry());
  // Must come before any load: asking for the settings does not trigger the read, but the load by
  // name below does, as it needs the catalogue.
  EXPECT_EQ(world.scenes().settings().sceneCount(), 0) << "nothing is read before it is needed";
  ASSERT_TRUE(world.scenes().LoadSceneNow("Beta")) << "the first load reads project.json";
  EXPECT_EQ(world.scenes().settings().applicationIdentifier(), "org.example.fixtures");

  WorldOptions missing;
  missing.assetsDir = kFixtureAssets + "/rooms";  // a folder without project.json
  World other(missing);
  EXPECT_FALSE(other.scenes().LoadProjectSettings());
  EXPECT_EQ(other.scenes().lastErrors(), std::vector<std::string>{
                                             "project.json: /: expected a readable project settings file, found none"});
  EXPECT_TRUE(log.Contains("project.json: /: expected a readable project settings file, found none"));
  EXPECT_TRUE(other.scenes().settings().HasTag("Untagged")) << "the fallback settings stay";
}

}  // namespace
