// Where the executable finds its content: --assets alone when given, else relative to itself (an
// installation), else the source tree it was built from; a miss names every folder looked in.

#include "app/assets_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Only root/prefix/bin exists when a test starts, so each test decides which candidate folders
// hold content by calling Content on them.
class AssetsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share this path, so whatever is left there is removed first.
    root = fs::temp_directory_path() / ("playhouse-assets-folder-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "prefix" / "bin");
  }
  void TearDown() override { fs::remove_all(root); }
  // A folder of content: one holding project.json.
  std::string Content(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "project.json") << "{}";
    return folder.string();
  }
  // The sources' layout is the same in every test; only the --assets value varies.
  AssetsSearch Search(const std::string& option = {}) {
    AssetsSearch s;
    s.option = option;
    s.executableFolder = (root / "prefix" / "bin").string() + "/";  // as SDL gives it
    // Resolved against the executable's folder: root/prefix/bin/../share/playhouse/assets becomes
    // root/prefix/share/playhouse/assets.
    s.installedRelative = "../share/playhouse/assets";
    s.sourceFolder = (root / "source" / "assets").string();
    return s;
  }
  fs::path root;
};

TEST_F(AssetsFolderTest, TheInstalledContentComesFirstThenTheSourceTree) {
  const std::string installed = (root / "prefix" / "share" / "playhouse" / "assets").string();
  const std::string source = (root / "source" / "assets").string();
  // Neither folder has been created yet, so the candidate list is worked out from the paths alone,
  // not from what is on disk.
  EXPECT_EQ(AssetsFolderCandidates(Search()), (std::vector<std::string>{installed, source}))
      << "normalised, without the executable folder's \"..\"";

  // The source tree gets its content first: once the installed folder has its own, the fallback
  // can no longer be seen.
  Content(source);
  EXPECT_EQ(FindAssetsFolder(Search()), source) << "no installation beside the executable: the source tree";
  Content(installed);
  EXPECT_EQ(FindAssetsFolder(Search()), installed) << "installed: its own content before the source tree's";

  // A folder without project.json is no content.
  fs::remove(fs::path(installed) / "project.json");
  EXPECT_EQ(FindAssetsFolder(Search()), source);
}

TEST_F(AssetsFolderTest, AFolderGivenWithAssetsIsTheOnlyOneLookedAt) {
  // Both usual places hold content here, so a fallback would find something. The nullopt below
  // therefore shows that none is tried.
  Content(root / "prefix" / "share" / "playhouse" / "assets");
  Content(root / "source" / "assets");
  const std::string mine = Content(root / "my copy");
  // The slash added to the option is gone from the folder returned.
  EXPECT_EQ(FindAssetsFolder(Search(mine + "/")), mine);

  const std::string missing = (root / "no such copy").string();
  EXPECT_EQ(FindAssetsFolder(Search(missing)), std::nullopt) << "never quietly replaced by another";
  // With a folder given, the message names that one alone and drops the hint about --assets.
  EXPECT_EQ(MissingAssetsMessage(Search(missing)),
            "no assets folder (one holding project.json) in \"" + missing + "\"");
}

TEST_F(AssetsFolderTest, AMissNamesEveryFolderLookedInInOrder) {
  EXPECT_EQ(FindAssetsFolder(Search()), std::nullopt);
  EXPECT_EQ(MissingAssetsMessage(Search()), "no assets folder (one holding project.json) in \"" +
                                                (root / "prefix/share/playhouse/assets").string() + "\", \"" +
                                                (root / "source/assets").string() + "\"; give one with --assets DIR");

  AssetsSearch packaged = Search();  // a package's build knows no source tree
  // An empty source folder is left out of the message altogether, not listed as an empty pair of
  // quotes.
  packaged.sourceFolder.clear();
  EXPECT_EQ(MissingAssetsMessage(packaged), "no assets folder (one holding project.json) in \"" +
                                                (root / "prefix/share/playhouse/assets").string() +
                                                "\"; give one with --assets DIR");
}

}  // namespace
