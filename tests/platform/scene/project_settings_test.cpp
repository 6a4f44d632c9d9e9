// Project settings: the accessors over a sound file, and the exact problem of each broken one.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/scene/project_settings.h"
#include "platform/scene/scene_test_types.h"

using namespace scene_test;

namespace {

// Checks ProjectSettings in three ways: the accessors over a small sound file, the lists the
// shipped file must carry, and the message for each kind of broken setting. The text below is the
// shared baseline. The accessor test parses it as it stands, and the error test changes one key of
// it per case, so a change here can shift the expected values in both. Its comment line is
// deliberate input, since the parser must accept comments.
const char* kSound = R"({
  // comments are allowed
  "applicationIdentifier": "com.playhouse.test",
  "storeLinkForm": "https://store.example/apps/details?id={id}",
  "designResolution": [1920, 1080],
  "scenes": [ { "name": "Splash", "file": "scenes/splash.json" }, { "name": "Menu", "file": "scenes/menu.json" } ],
  "sortingLayers": ["Default", "Default_Layer", "Character_Layer", "Drag_Layer"],
  "physicsLayers": ["Default", "InteractableObject", "TappableObject", "UI"],
  "tags": ["Untagged", "Ground", "Character"]
})";

TEST(ProjectSettingsTest, AccessorsAnswerFromTheFile) {
  std::vector<std::string> errors;
  std::optional<ProjectSettings> s = ProjectSettings::Parse(kSound, "project.json", errors);
  ASSERT_TRUE(s) << ::testing::PrintToString(errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s->applicationIdentifier(), "com.playhouse.test");
  EXPECT_EQ(s->storeLinkForm(), "https://store.example/apps/details?id={id}");
  // The application id passed in takes the place of {id}; the file's own identifier is not used.
  EXPECT_EQ(s->StoreLinkFor("com.other.game"), "https://store.example/apps/details?id=com.other.game");
  EXPECT_EQ(s->designResolution().width, 1920);
  EXPECT_EQ(s->designResolution().height, 1080);

  EXPECT_EQ(s->sceneCount(), 2);
  EXPECT_EQ(s->SceneAt(1)->name, "Menu");
  // An index outside the list gives null instead of failing, and so does an unknown name in
  // FindScene.
  EXPECT_EQ(s->SceneAt(-1), nullptr);
  EXPECT_EQ(s->FindScene("Splash")->file, "scenes/splash.json");
  EXPECT_EQ(s->FindScene("Kitchen"), nullptr);
  // Build indices are positions in the scenes list counted from 0, and -1 means not listed,
  // whether the lookup is by name or by file.
  EXPECT_EQ(s->BuildIndexOf("Menu"), 1);
  EXPECT_EQ(s->BuildIndexOfFile("scenes/splash.json"), 0);
  EXPECT_EQ(s->BuildIndexOfFile("scenes/kitchen.json"), -1);

  EXPECT_EQ(s->sortingLayers(), (std::vector<std::string>{"Default", "Default_Layer", "Character_Layer", "Drag_Layer"}));
  EXPECT_EQ(s->SortingLayerIndex("Drag_Layer"), 3);
  EXPECT_EQ(s->SortingLayerIndex("Front"), -1);
  EXPECT_EQ(s->SortingLayerName(1), "Default_Layer");
  // The four sorting layers have indices 0 to 3, so 4 is the first one past the end and gives an
  // empty name.
  EXPECT_EQ(s->SortingLayerName(4), "");
  EXPECT_EQ(s->PhysicsLayerIndex("TappableObject"), 2);
  EXPECT_EQ(s->PhysicsLayerName(3), "UI");
  EXPECT_EQ(s->PhysicsLayerIndex("Water"), -1);
  EXPECT_TRUE(s->HasTag("Ground"));
  EXPECT_FALSE(s->HasTag("ground")) << "tags are case-sensitive";
}

TEST(ProjectSettingsTest, TheShippedSettingsCarryTheLayersAndTagsTheGameUses) {
  std::vector<std::string> errors;
  std::optional<ProjectSettings> s =
      ProjectSettings::LoadFile(PLAYHOUSE_SOURCE_ASSETS "/project.json", "project.json", errors);
  ASSERT_TRUE(s) << ::testing::PrintToString(errors);
  // Both layer lists are compared whole, because a layer's index is its position: inserting or
  // swapping a name would renumber the others. The tags below are merely tested for presence, so
  // the shipped file may list more.
  EXPECT_EQ(s->sortingLayers(), (std::vector<std::string>{"Default", "Default_Layer", "Character_Layer", "Drag_Layer"}));
  EXPECT_EQ(s->physicsLayers(), (std::vector<std::string>{"Default", "InteractableObject", "TappableObject", "UI"}));
  for (const char* tag : {"Untagged", "Ground", "Character", "glass", "trash", "handObject", "Balloon", "liquid",
                          "maleDress", "femaleDress", "Thread", "seedBag", "waterBucket", "flowerPot", "fish_bag",
                          "cat_food", "car", "tyre", "cloud", "DropDownButton"})
    EXPECT_TRUE(s->HasTag(tag)) << tag;
  ASSERT_GE(s->sceneCount(), 1);
  for (const char* scene : {"sandbox", "Engine Demo"}) EXPECT_NE(s->FindScene(scene), nullptr) << scene;
  EXPECT_NE(s->storeLinkForm().find("{id}"), std::string::npos);
}

TEST(ProjectSettingsTest, EachBrokenSettingIsReported) {
  // Builds a broken file from the sound one: it replaces or adds a key, or removes it when the
  // value is empty. The value is JSON text, so a string needs its own quotes inside the raw
  // literal. Comments are skipped on parsing and do not appear in the dumped text.
  auto with = [](const std::string& key, const std::string& value) {
    nlohmann::json doc = nlohmann::json::parse(kSound, nullptr, true, true);
    if (value.empty())
      doc.erase(key);
    else
      doc[key] = nlohmann::json::parse(value);
    return doc.dump();
  };
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"missing identifier", with("applicationIdentifier", ""),
       "project.json: /applicationIdentifier: expected a non-empty string, found none"},
      {"link without {id}", with("storeLinkForm", R"("https://store.example/apps")"),
       R"(project.json: /storeLinkForm: expected an address containing {id}, found "https://store.example/apps")"},
      {"link that is no web address", with("storeLinkForm", R"("file:///etc/passwd?{id}")"),
       R"(project.json: /storeLinkForm: expected a web address (http:// or https://, no spaces) containing {id}, found "file:///etc/passwd?{id}")"},
      {"resolution of one number", with("designResolution", "[1920]"),
       "project.json: /designResolution: expected [width, height] in whole pixels above 0, found [1920]"},
      {"scene entry without a file", with("scenes", R"([{"name":"Splash"}])"),
       "project.json: /scenes/0/file: expected a .json file relative to the assets folder, found none"},
      {"scene file climbing out", with("scenes", R"([{"name":"Splash","file":"../splash.json"}])"),
       R"(project.json: /scenes/0/file: expected a .json file relative to the assets folder, found "../splash.json")"},
      {"scene name twice", with("scenes", R"([{"name":"A","file":"scenes/a.json"},{"name":"A","file":"scenes/b.json"}])"),
       R"(project.json: /scenes/1/name: expected a scene name not listed before, found "A")"},
      {"unknown key in a scene entry", with("scenes", R"([{"name":"A","file":"scenes/a.json","index":0}])"),
       R"(project.json: /scenes/0/index: expected "name" or "file", found the key "index")"},
      {"tag twice", with("tags", R"(["Untagged","Ground","Ground"])"),
       R"(project.json: /tags/2: expected a name not listed before, found "Ground")"},
      {"no Untagged", with("tags", R"(["Ground"])"),
       R"(project.json: /tags: expected a list that contains "Untagged", found ["Ground"])"},
      {"physics layer 0 not Default", with("physicsLayers", R"(["UI","Default"])"),
       R"(project.json: /physicsLayers/0: expected "Default" (objects without a layer are on layer 0), found "UI")"},
      {"no Default sorting layer", with("sortingLayers", R"(["Back","Front"])"),
       R"(project.json: /sortingLayers: expected a list that contains "Default", found ["Back","Front"])"},
      {"empty layer name", with("sortingLayers", R"(["Default",""])"),
       R"(project.json: /sortingLayers/1: expected a non-empty string, found "")"},
      {"unknown key", with("tagz", R"([])"),
       R"(project.json: /tagz: expected a project setting (applicationIdentifier, storeLinkForm, designResolution, scenes, sortingLayers, physicsLayers, tags), found the key "tagz")"},
      {"malformed", "{\n  \"tags\": [\"Untagged\"\n}",
       "project.json: line 3, column 1: expected valid JSON, found syntax error while parsing array - unexpected '}'; "
       "expected ']'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new list for each case, so that the comparison sees the errors of this one Parse.
    std::vector<std::string> errors;
    EXPECT_FALSE(ProjectSettings::Parse(c.text, "project.json", errors));
    EXPECT_EQ(errors, std::vector<std::string>{c.error});
  }
}

}  // namespace
