// The content checker on the shipped assets and on a copy with broken files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/game_registry.h"
#include "platform/assets/asset_store.h"
#include "platform/audio/audio_clip_loader.h"
#include "platform/data/component_registry.h"
#include "platform/scene/content_check.h"
#include "platform/world/platform_registry.h"

namespace fs = std::filesystem;

namespace {

// Runs CheckContent on the real assets and on a damaged copy of them, and compares the returned
// problem lines with the expected text. The fixture registers the platform's and the game's
// component types and makes a fresh copy of the assets for the test; the test then changes that
// copy through Edit and WriteText and checks it. Problems come back as an ordered list of strings,
// so an empty vector means sound content and a whole-vector comparison also pins the order. Files
// are read and written in binary, which leaves line ends as they are.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Creates the parent folders first, because an ofstream does not, and tests write into
// scenes/extra. The stream is a temporary, so the file is closed and complete when the function
// returns.
void WriteText(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Replaces the one occurrence of `from`; fails the test when it is not there exactly once.
void Edit(const fs::path& p, const std::string& from, const std::string& to) {
  std::string text = ReadText(p);
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  // Searching again from at + 1 also finds an overlapping second match. A failed assertion leaves
  // Edit but not the calling test, which goes on with the file unchanged.
  ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from;
  text.replace(at, from.size(), to);
  WriteText(p, text);
}

class ContentCheckTest : public ::testing::Test {
 protected:
  ContentCheckTest() {
    RegisterPlatformComponents(registry);
    RegisterGameComponents(registry);
    // The process id and the test name keep tests that run in parallel processes from sharing a
    // folder.
    copy = fs::temp_directory_path() / ("playhouse_check_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended early may have left under the same name; copying onto existing
    // files without an overwrite option is an error.
    fs::remove_all(copy);
    fs::copy(PLAYHOUSE_SOURCE_ASSETS, copy, fs::copy_options::recursive);
  }
  ~ContentCheckTest() override { fs::remove_all(copy); }

  ComponentRegistry registry;
  fs::path copy;
};

TEST_F(ContentCheckTest, TheShippedContentHasNoProblems) {
  EXPECT_EQ(CheckContent(PLAYHOUSE_SOURCE_ASSETS, registry), std::vector<std::string>{});
  // Guards the other tests: if copying alone produced problems, theirs could not be put down to
  // the edits.
  EXPECT_EQ(CheckContent(copy.string(), registry), std::vector<std::string>{}) << "an unchanged copy is as sound";
}

TEST_F(ContentCheckTest, ABrokenCopyReportsEveryProblemWithFileAndPlace) {
  Edit(copy / "scenes/engine_demo.json", R"("name": "Crumbs",)", R"("name": "Crumbs", "tag": "Tabel",)");
  Edit(copy / "scenes/templates/rooms/demo_panel.json", R"("name": "Frame",)", R"("name": "Frame", "components": [{ "type": "Nothing" }],)");
  WriteText(copy / "scenes/extra/stray.json", R"({ "objects": [{ "name": "A" }, { "name": "B", "layer": "Water" }] })");
  // The closing brace stands at column 16, where a value or the end of the array was due: the
  // bracket is at 14 and a space at 15. Neither this file nor stray.json is added to project.json
  // here, yet both are expected in the report.
  WriteText(copy / "scenes/extra/broken.json", "{ \"objects\": [ }");

  const std::string water =
      R"(scenes/extra/stray.json: /objects/1/layer: expected a physics layer of the project settings (Default, InteractableObject, TappableObject, UI), found "Water")";
  EXPECT_EQ(CheckContent(copy.string(), registry),
            (std::vector<std::string>{
                R"(scenes/engine_demo.json: /objects/0/children/1/children/2/tag: expected a tag listed in the project settings, found "Tabel")",
                R"(scenes/templates/rooms/demo_panel.json: /objects/0/children/0/components/0/type: expected a registered component type, found "Nothing")",
                "scenes/extra/broken.json: line 1, column 16: expected valid JSON, found syntax error while parsing value - "
                "unexpected '}'; expected '[', '{', or a literal",
                water,
            }));
}

// What a scene sets inside its templates is checked where it is written: the menu's Play button
// for its settings panel, the kitchen's background for the shared room's hub.
TEST_F(ContentCheckTest, AnIncludesFieldOverridesAreCheckedInTheIncludingFile) {
  // The 7 is refused for its kind, while "Backdrop" in the next edit is a well-formed path that
  // fails on lookup, so both stages are covered.
  Edit(copy / "scenes/main_menu.json", R"("playButton": "Canvas/Play Button")", R"("playButton": 7)");
  Edit(copy / "scenes/kitchen.json", R"("bgTransform": "Background")", R"("bgTransform": "Backdrop")");
  EXPECT_EQ(CheckContent(copy.string(), registry),
            (std::vector<std::string>{
                "scenes/main_menu.json: /objects/7/children/6/inside/Panel#SettingScript/playButton: expected a path to an "
                "object, or null, found 7",
                R"(scenes/kitchen.json: /objects/0/inside/Hub#MainScript/bgTransform: expected a path to a Transform in the scene, found "Backdrop" (no object "Backdrop" at the scene root))",
            }));
}

TEST_F(ContentCheckTest, BrokenSettingsOrAMissingCatalogueFileAreReported) {
  // Where the demo stands in the shipped catalogue.
  std::ifstream settings(copy / "project.json");
  const nlohmann::json scenes = nlohmann::json::parse(settings, nullptr, true, true)["scenes"];
  // The index is searched for instead of written down, so reordering the catalogue does not break
  // the test.
  size_t demo = 0;
  while (demo < scenes.size() && scenes[demo]["file"] != "scenes/engine_demo.json") ++demo;
  ASSERT_LT(demo, scenes.size());
  fs::remove(copy / "scenes/engine_demo.json");
  EXPECT_EQ(CheckContent(copy.string(), registry),
            (std::vector<std::string>{"project.json: /scenes/" + std::to_string(demo) +
                                      "/file: expected an existing scene file, found "
                                      "\"scenes/engine_demo.json\" (no file at " +
                                      copy.string() + "/scenes/engine_demo.json)"}));

  Edit(copy / "project.json", R"("Untagged", )", "");
  // The excerpt is cut after 57 characters and "..." makes it 60, so a change near the start of
  // the shipped tag list changes this text.
  EXPECT_EQ(CheckContent(copy.string(), registry),
            (std::vector<std::string>{
                R"(project.json: /tags: expected a list that contains "Untagged", found ["MainCamera","Ground","Character","Balloon","trash","han...)"}))
      << "without usable settings only their problems are reported";
}

// Numbers a double or a float cannot hold, and values too large for the physics, used to pass the
// check (or abort it) and then abort the game.
TEST_F(ContentCheckTest, NumbersTooLargeAreCheckErrorsNotAnAbort) {
  WriteText(copy / "scenes/extra/huge.json", "{ \"objects\": [{ \"name\": \"A\",\n  \"position\": [1e400, 0] }] }");
  // 1e39 fits a double, so the text parses, but it exceeds the largest float of about 3.4e38. The
  // radius range refuses it, and the message gives a JSON path instead of a line and column.
  WriteText(copy / "scenes/extra/wide.json",
            R"({ "objects": [{ "name": "B", "components": [{ "type": "CircleCollider2D", "radius": 1e39 }] }] })");
  EXPECT_EQ(CheckContent(copy.string(), registry),
            (std::vector<std::string>{
                "scenes/extra/huge.json: line 2, column 16: expected a number a double can hold, found 1e400",
                "scenes/extra/wide.json: /objects/0/components/0/radius: expected a number from -10000 to 10000, found 1e+39",
            }));
  Edit(copy / "project.json", R"("designResolution": [)", R"("designResolution": [1e400, )");
  const std::vector<std::string> settings = CheckContent(copy.string(), registry);
  // The two bad scenes written above are still in the copy; a single problem shows that the
  // settings failure ends the check first.
  ASSERT_EQ(settings.size(), 1u);
  EXPECT_NE(settings[0].find("project.json: line "), std::string::npos) << settings[0];
  EXPECT_NE(settings[0].find(": expected a number a double can hold, found 1e400"), std::string::npos) << settings[0];
}

// What the check let through: a sound no decoder reads and a store link that is no web address.
TEST_F(ContentCheckTest, UndecodableSoundsAndAStoreLinkThatIsNoWebAddressAreCheckErrors) {
  // 16-bit samples said to come in frames of 0 bytes.
  std::string wav = "RIFF";
  // The lengths 24 and 12 are passed because the literals contain zero bytes, at which a plain C
  // string would end.
  const std::string fmt("fmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\0\0\0\0\0\0\x10\0", 24);
  const std::string data("data\x04\0\0\0abcd", 12);
  // 4 bytes of "WAVE", 24 and 12 make 40, which the loop writes as the bytes 40, 0, 0, 0, lowest
  // first.
  const uint32_t size = static_cast<uint32_t>(4 + fmt.size() + data.size());
  for (int i = 0; i < 4; ++i) wav += static_cast<char>((size >> (8 * i)) & 0xff);
  WriteText(copy / "sounds/extra/bad.wav", wav + "WAVE" + fmt + data);
  WriteText(copy / "scenes/extra/radio.json",
            R"({ "objects": [{ "name": "Radio", "components": [{ "type": "AudioSource", "clip": "sounds/extra/bad.wav" }] }] })");
  AssetStore store(copy.string());
  InstallAudioLoader(store);
  const std::vector<std::string> found = CheckContent(store, registry);
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0].rfind("scenes/extra/radio.json: /objects/0/components/0/clip: expected an existing audio clip file", 0), 0u)
      << found[0];
  EXPECT_NE(found[0].find("says 16-bit samples in frames of 0 bytes"), std::string::npos) << found[0];

  fs::remove(copy / "scenes/extra/radio.json");
  // Puts another scheme in front of the shipped address, so {id} stays in it and the scheme is
  // what fails.
  Edit(copy / "project.json", R"("storeLinkForm": ")", R"("storeLinkForm": "file:///tmp/)");
  const std::vector<std::string> link = CheckContent(copy.string(), registry);
  ASSERT_EQ(link.size(), 1u) << ::testing::PrintToString(link);
  EXPECT_EQ(link[0].rfind("project.json: /storeLinkForm: expected a web address", 0), 0u) << link[0];
}

}  // namespace
