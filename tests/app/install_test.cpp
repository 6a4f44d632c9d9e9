// `cmake --install` into a temporary prefix, as a person or a package installs the game: the game,
// its content in the prefix's data folder, its desktop entry, icons and AppStream metadata; then
// the installed game started headless from another working folder, on its installed content.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/minimum_window_size.h"
#include "run_command.h"

namespace fs = std::filesystem;

namespace {

bool Have(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("playhouse-install-" + std::to_string(::getpid()));
    fs::remove_all(root);
    prefix = root / "prefix";
    elsewhere = root / "elsewhere";
    fs::create_directories(elsewhere);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root, prefix, elsewhere;
};

TEST_F(InstallTest, TheInstalledGameRunsFromAnotherFolderOnItsInstalledContent) {
  const Outcome install = RunCommand(std::string("\"") + PLAYHOUSE_CMAKE_COMMAND + "\" --install \"" + PLAYHOUSE_BUILD_DIR +
                                "\" --prefix " + Quoted(prefix));
  ASSERT_EQ(install.status, 0) << install.output;

  const fs::path bin = prefix / PLAYHOUSE_INSTALL_BINDIR / "playhouse";
  const fs::path data = prefix / PLAYHOUSE_INSTALL_DATADIR;
  const fs::path assets = data / "playhouse" / "assets";
  const std::string id = PLAYHOUSE_APP_ID;
  EXPECT_EQ(::access(bin.c_str(), X_OK), 0) << bin;
  for (const char* file : {"project.json", "scenes/main_menu.json", "fonts/ComicNeue-Regular.otf",
                           "fonts/ComicNeue-LICENSE.txt", "sprites/shell/play_button.svg"})
    EXPECT_TRUE(fs::is_regular_file(assets / file)) << file;
  // What only the people making the content read stays behind.
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    const std::string ext = entry.path().extension().string();
    EXPECT_TRUE(ext != ".synth" && ext != ".md") << entry.path();
  }

  const fs::path desktop = data / "applications" / (id + ".desktop");
  const std::string entry = ReadFile(desktop);
  EXPECT_NE(entry.find("\nExec=playhouse\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=" + id + "\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nStartupWMClass=" + id + "\n"), std::string::npos) << entry;

  EXPECT_TRUE(fs::is_regular_file(data / "icons/hicolor/scalable/apps" / (id + ".svg")));
  for (const int size : {48, 64, 128, 256}) {
    const fs::path png =
        data / "icons/hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / (id + ".png");
    SDL_Surface* icon = IMG_Load(png.c_str());
    ASSERT_NE(icon, nullptr) << png << ": " << IMG_GetError();
    EXPECT_EQ(icon->w, size) << png;
    EXPECT_EQ(icon->h, size) << png;
    SDL_FreeSurface(icon);
  }

  const fs::path metainfo = data / "metainfo" / (id + ".metainfo.xml");
  const std::string meta = ReadFile(metainfo);
  EXPECT_NE(meta.find("<id>" + id + "</id>"), std::string::npos) << meta;
  EXPECT_NE(meta.find("<release version=\"" PLAYHOUSE_VERSION "\""), std::string::npos) << meta;
  EXPECT_NE(meta.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"), std::string::npos);
  // The smallest screen it asks for is the game's minimum window height.
  const int minimumHeight = MinimumWindowSize(DesignResolution{}).height;
  EXPECT_NE(meta.find("<display_length compare=\"ge\">" + std::to_string(minimumHeight) + "</display_length>"),
            std::string::npos)
      << meta;

  // The desktop's own validators, where installed (scripts/setup installs them).
  if (Have("desktop-file-validate")) {
    const Outcome valid = RunCommand("desktop-file-validate " + Quoted(desktop));
    EXPECT_EQ(valid.status, 0) << valid.output;
    EXPECT_EQ(valid.output, "") << "no hints either";
  }
  if (Have("appstreamcli")) {
    const Outcome valid = RunCommand("appstreamcli validate-tree --no-net --pedantic " + Quoted(prefix));
    EXPECT_EQ(valid.status, 0) << valid.output;
  }

  // Started from another folder, it finds the installed content relative to itself. Its
  // preferences and log stay in the test's folder.
  const Outcome game = RunCommand("cd " + Quoted(elsewhere) + " && " + Quoted(bin) +
                             " --headless --frames 3 --verbose --prefs " + Quoted(elsewhere / "prefs.txt"));
  EXPECT_EQ(game.status, 0) << game.output;
  EXPECT_NE(game.output.find("assets in " + assets.string() + ","), std::string::npos) << game.output;
  EXPECT_TRUE(fs::exists(elsewhere / "playhouse.log"));
}

}  // namespace
