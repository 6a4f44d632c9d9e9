// Content written to break the loaders: numbers no double or float holds, values too large for
// the physics, nesting that would overflow the stack, includes that multiply. Each is an error
// naming the file and place, and the game goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/scene/json_source.h"
#include "platform/scene/project_settings.h"
#include "platform/scene/scene_test_types.h"

using namespace scene_test;
namespace fs = std::filesystem;

namespace {

// Feeds extreme input to the JSON reader, the settings parser and the scene loader, and expects a
// refusal with an exact message instead of a crash or a hang. Failures of the text itself give a
// line and column; failures of a parsed value give a JSON path. Scenes that need no files of their
// own are loaded as strings into the fixture world, while the include tests write templates into a
// scratch assets folder and build a new World over it for each load. In both fixtures Load comes
// first and Errors then reads the result of that load.
constexpr int kMaxDepth = 100;  // the nesting a file may have

// Searching backwards from position 0 can match at the very start alone, so this is a prefix test;
// an empty list gives false.
bool HasErrorStartingWith(const std::vector<std::string>& errors, const std::string& start) {
  for (const std::string& e : errors)
    if (e.rfind(start, 0) == 0) return true;
  return false;
}

class HostileContentTest : public ::testing::Test {
 protected:
  std::unique_ptr<World> world = MakeFixtureWorld();
  LogCapture log{/*quiet*/ true};

  // The name "T" becomes part of the source name, which is why errors in the scene text begin with
  // "<string:T>".
  bool Load(const std::string& json) { return world->scenes().LoadSceneFromString(json, "T"); }
  const std::vector<std::string>& Errors() { return world->scenes().lastErrors(); }
};

TEST(JsonSourceTest, EveryFailureOfTheTextIsAnErrorWithItsPlace) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  // One bracket more than the limit. In the third case they follow the seven characters of the
  // opening text, and the object around them already counts as level 1. The 100th bracket is
  // therefore level 101, at column 7 + 100 = 107, and that is where the error points.
  const std::string deep(kMaxDepth + 1, '[');
  const Case cases[] = {
      {"a number past a double", "{\n  \"position\": [1e400, 0]\n}",
       "f.json: line 2, column 16: expected a number a double can hold, found 1e400"},
      {"a negative one", "[-1e400]", "f.json: line 1, column 2: expected a number a double can hold, found -1e400"},
      {"too deep", "{ \"a\": " + deep + "]",
       "f.json: line 1, column " + std::to_string(7 + kMaxDepth) + ": expected values nested at most " +
           std::to_string(kMaxDepth) + " deep, found deeper nesting"},
      {"brackets in strings and comments do not count", "// [[[[\n[\"[[[[\", /* { */ 1e999]",
       "f.json: line 2, column 18: expected a number a double can hold, found 1e999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with a value that is not null, so the check below proves that a failed Parse clears
    // the output instead of leaving it alone.
    nlohmann::json out = 5;
    std::vector<std::string> errors;
    EXPECT_FALSE(JsonSource::Parse(c.text, "f.json", out, errors));
    EXPECT_EQ(errors, std::vector<std::string>{c.error});
    EXPECT_TRUE(out.is_null()) << "never half a document";
  }
  // As deep as allowed still reads.
  nlohmann::json out;
  std::vector<std::string> errors;
  // With no object around them, 100 arrays are exactly 100 levels, the last depth that is
  // accepted.
  EXPECT_TRUE(JsonSource::Parse(std::string(kMaxDepth, '[') + std::string(kMaxDepth, ']'), "f",
                                out, errors));
  EXPECT_TRUE(errors.empty());
}

TEST(JsonSourceTest, AValueIsDescribedByAShortExcerpt) {
  nlohmann::json deep = nlohmann::json::array();
  // Moving the old value into the new array avoids copying the whole nest on each round. Describe
  // has to stop once its excerpt is full, since walking 200000 levels recursively could exhaust
  // the stack.
  for (int i = 0; i < 200000; ++i) deep = nlohmann::json::array({std::move(deep)});  // far deeper than a file may be
  const std::string text = JsonSource::Describe(deep);
  EXPECT_EQ(text, std::string(57, '[') + "...");
  nlohmann::json wide = nlohmann::json::object();
  for (int i = 0; i < 100000; ++i) wide["key" + std::to_string(i)] = std::string(1000, 'x');
  // 60 is the whole excerpt, 57 characters of text plus "...". The value described next needs 26
  // characters and so comes back uncut.
  EXPECT_EQ(JsonSource::Describe(wide).size(), 60u);
  EXPECT_EQ(JsonSource::Describe(nlohmann::json::parse(R"({"a":[1,2.5,"x"],"b":null})")), R"({"a":[1,2.5,"x"],"b":null})");
}

TEST_F(HostileContentTest, AHugeNumberInASceneOrTheSettingsIsAnError) {
  EXPECT_FALSE(Load(R"({"objects": [{ "name": "A", "position": [1e400, 0] }]})"));
  EXPECT_EQ(Errors(), std::vector<std::string>{
                          "<string:T>: line 1, column 42: expected a number a double can hold, found 1e400"});
  std::vector<std::string> errors;
  // The number is refused while the text is being parsed, before the setting is looked at as a
  // width and a height, so the message has a column and no path to the setting.
  EXPECT_FALSE(ProjectSettings::Parse(R"({ "designResolution": [1e400, 720] })", "project.json", errors));
  EXPECT_EQ(errors, std::vector<std::string>{
                        "project.json: line 1, column 24: expected a number a double can hold, found 1e400"});
}

// Values a double holds but a float or the physics cannot: refused where they are written, so
// nothing of them reaches Box2D.
TEST_F(HostileContentTest, NumbersTooLargeForAFieldAreErrorsNamingIt) {
  struct Case {
    const char* name;
    std::string object;
    std::string error;
  };
  // Each case breaks one field, because the loop expects exactly one error. Fields with a range of
  // their own name that range; the plain float field is bounded by what a float holds. The excerpt
  // is rendered from the parsed value, so 1e5 in the polygon case is shown as 100000.0, and the
  // path ends in 2 for the third point.
  const Case cases[] = {
      {"rotation past a float", R"("rotation": 1e39)",
       "/objects/0/rotation: expected a number from -1000000 to 1000000, found 1e+39"},
      {"position", R"("position": [1e39, 0])",
       "/objects/0/position: expected [x, y] or [x, y, z] with each from -100000 to 100000, found [1e+39,0]"},
      {"scale", R"("scale": 1e20)", "/objects/0/scale: expected a number or [x, y] or [x, y, z] from -10000 to 10000, found 1e+20"},
      {"circle radius", R"("components": [{ "type": "CircleCollider2D", "radius": 1e39 }])",
       "/objects/0/components/0/radius: expected a number from -10000 to 10000, found 1e+39"},
      {"circle offset", R"("components": [{ "type": "CircleCollider2D", "offset": [0, 1e39] }])",
       "/objects/0/components/0/offset: expected [x, y] with each from -10000 to 10000, found [0,1e+39]"},
      {"edge radius", R"("components": [{ "type": "BoxCollider2D", "edgeRadius": 1e30 }])",
       "/objects/0/components/0/edgeRadius: expected a number from -10000 to 10000, found 1e+30"},
      {"polygon point", R"("components": [{ "type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1e5]] }])",
       "/objects/0/components/0/points/2: expected [x, y] with each from -10000 to 10000, found [0,100000.0]"},
      {"a plain float field", R"("components": [{ "type": "Probe", "speed": 1e39 }])",
       "/objects/0/components/0/speed: expected a number that a float holds, found 1e+39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Load(R"({"objects": [{ "name": "A", )" + c.object + "}]}"));
    EXPECT_EQ(Errors(), std::vector<std::string>{"<string:T>: " + c.error});
  }
}

TEST_F(HostileContentTest, ChildrenNestedTooDeepAreAnErrorNotACrash) {
  std::string text = R"({"objects": [)";
  // Each level opens an object and an array. With the outer object and array as levels 1 and 2, 49
  // children reach level 100 and the 50th child object would be level 101, long before the end of
  // this text.
  const int levels = 20000;
  for (int i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
  for (int i = 0; i < levels; ++i) text += "]}";
  text += "]}";
  EXPECT_FALSE(Load(text));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("expected values nested at most 100 deep"), std::string::npos) << Errors()[0];
}

// Templates written into a scratch assets folder (the fixture's settings copied beside them).
class IncludeBombTest : public ::testing::Test {
 protected:
  // The folder t is created here because Write opens files without making folders. The settings
  // are copied because Load reads them from this folder.
  IncludeBombTest() {
    m_dir = fs::temp_directory_path() / ("playhouse_bomb_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "t");
    fs::copy_file(kFixtureAssets + "/project.json", m_dir / "project.json");
  }
  ~IncludeBombTest() override { fs::remove_all(m_dir); }

  void Write(const std::string& file, const std::string& text) { std::ofstream(m_dir / file) << text; }
  // Builds a new World on each call, so a second load in one test does not reuse the first world.
  // Component types and project settings are put in place before the scene is read, because its
  // types, tags and layers are checked against them.
  bool Load(const std::string& json) {
    WorldOptions options;
    options.assetsDir = m_dir.string();
    m_world = std::make_unique<World>(options);
    RegisterTestComponents(m_world->registry());
    m_world->scenes().LoadProjectSettings();
    return m_world->scenes().LoadSceneFromString(json, "T");
  }
  // Valid after Load alone: m_world is null until then.
  const std::vector<std::string>& Errors() { return m_world->scenes().lastErrors(); }

  fs::path m_dir;
  std::unique_ptr<World> m_world;
  LogCapture log{/*quiet*/ true};
};

TEST_F(IncludeBombTest, TemplatesThatMultiplyStopAtTheObjectLimit) {
  // t/0 includes t/1 twice, and so on: 2^30 objects if expanded.
  const int levels = 30;
  // Files 0 to 28 include the next one twice and file 29 holds the leaf. The chain stays under the
  // include depth limit, so the object limit is what stops it.
  for (int i = 0; i < levels; ++i) {
    const std::string next = "t/" + std::to_string(i + 1) + ".json";
    Write("t/" + std::to_string(i) + ".json",
          i + 1 == levels ? R"({"objects": [{"name": "Leaf"}]})"
                          : R"({"objects": [{"name": "N", "children": [{"include": ")" + next + R"("}, {"include": ")" +
                                next + R"("}]}]})");
  }
  EXPECT_FALSE(Load(R"({"objects": [{"include": "t/0.json"}]})"));
  ASSERT_TRUE(HasErrorStartingWith(Errors(), "t/")) << ::testing::PrintToString(Errors());
  // One error for the whole expansion: the branches still waiting when the limit is reached do not
  // add their own.
  ASSERT_EQ(Errors().size(), 1u) << ::testing::PrintToString(Errors());
  EXPECT_NE(Errors()[0].find("expected a scene of at most 50000 objects with its includes expanded"), std::string::npos)
      << Errors()[0];
}

TEST_F(IncludeBombTest, IncludesNestedTooDeepOrInACycleAreRefused) {
  // Counting the scene as the first file, t/30.json is the 32nd in the chain and t/31.json would
  // be the 33rd. The error therefore stands in t/30.json, at the include that goes too far.
  for (int i = 0; i < 40; ++i)
    Write("t/" + std::to_string(i) + ".json",
          R"({"objects": [{"name": "N", "children": [{"include": "t/)" + std::to_string(i + 1) + R"(.json"}]}]})");
  Write("t/40.json", R"({"objects": [{"name": "Leaf"}]})");
  EXPECT_FALSE(Load(R"({"objects": [{"include": "t/0.json"}]})"));
  ASSERT_EQ(Errors().size(), 1u) << ::testing::PrintToString(Errors());
  EXPECT_EQ(Errors()[0].rfind("t/30.json: /objects/0/children/0/include: expected includes nested at most 32 deep, found \"t/31.json\"", 0), 0u)
      << Errors()[0];

  Write("t/a.json", R"({"objects": [{"name": "A", "children": [{"include": "t/b.json"}]}]})");
  // The include that closes the circle gets the error, so it names b.json although the scene
  // entered through a.json.
  Write("t/b.json", R"({"objects": [{"name": "B", "children": [{"include": "t/a.json"}]}]})");
  EXPECT_FALSE(Load(R"({"objects": [{"include": "t/a.json"}]})"));
  EXPECT_EQ(Errors(), std::vector<std::string>{"t/b.json: /objects/0/children/0/include: expected an include that does not "
                                               "lead back to a file being included, found the cycle t/a.json -> t/b.json -> "
                                               "t/a.json"});
}

// A FIFO would make the loader wait forever, a device never ends, and a link out of the folder
// reads what is not content: each is an error, and nothing is opened.
TEST_F(IncludeBombTest, FifosDevicesAndLinksOutOfTheAssetsFolderAreRefused) {
  ASSERT_EQ(::mkfifo((m_dir / "t/fifo.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", m_dir / "t/zero.json");
  // Stands beside the scratch folder, not in it, so the fixture's destructor does not delete it
  // and the test removes it by hand.
  const fs::path outside = m_dir.string() + "_outside.json";
  std::ofstream(outside) << R"({"objects": [{"name": "Stranger"}]})";
  fs::create_symlink(outside, m_dir / "t/out.json");
  ASSERT_EQ(::mkfifo((m_dir / "t/dot.svg").c_str(), 0600), 0);
  Write("t/in.json", R"({"objects": [{"name": "Friend"}]})");
  // A relative link target is resolved from the link's own folder, so this one stays inside the
  // assets. It is the control case: no error is expected for it, which shows that links as such
  // are allowed.
  fs::create_symlink("in.json", m_dir / "t/link_in.json");

  EXPECT_FALSE(Load(R"({"objects": [{"include": "t/fifo.json"}, {"include": "t/zero.json"}, {"include": "t/out.json"},
      {"name": "P", "components": [{"type": "Probe", "sprite": "t/dot.svg"}]}, {"include": "t/link_in.json"}]})"));
  fs::remove(outside);
  const std::string dir = m_dir.string();
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "t/fifo.json: /: expected a regular file inside the assets folder, found " + dir + "/t/fifo.json is a FIFO, not a file",
                          "t/zero.json: /: expected a regular file inside the assets folder, found " + dir + "/t/zero.json is a device, not a file",
                          "t/out.json: /: expected a regular file inside the assets folder, found " + dir +
                              "/t/out.json leads out of the assets folder (to " + outside.string() + ")",
                          "<string:T>: /objects/3/components/0/sprite: expected an existing sprite file (.svg or .png) under the "
                          "assets folder, found \"t/dot.svg\" (" + dir + "/t/dot.svg is a FIFO, not a file)",
                      }));
}

}  // namespace
