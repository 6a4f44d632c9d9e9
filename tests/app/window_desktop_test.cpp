// The game's window as a desktop shows it: a minimum size the player cannot shrink it below, and
// the game's icon and class, read back from the X server under Xvfb.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/minimum_window_size.h"
#include "app/window_icon.h"
#include "app/windowed_game.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"
#include "run_command.h"
#include "x11_window_properties.h"

namespace {

CommandLine Options(const std::string& prefs) {
  CommandLine options;
  options.assetsDir = PLAYHOUSE_SOURCE_ASSETS;
  options.prefs = prefs;
  return options;
}

std::string TempPrefs(const char* what) {
  return (std::filesystem::temp_directory_path() /
          ("playhouse-" + std::string(what) + "-" + std::to_string(::getpid()) + ".txt"))
      .string();
}

WindowSize SizeOf(SDL_Window* window) {
  WindowSize s;
  SDL_GetWindowSize(window, &s.width, &s.height);
  return s;
}

TEST(WindowOnTheDesktop, ThePlayerCannotMakeTheWindowSmallerThanItsButtonsNeed) {
  const std::string prefs = TempPrefs("window-minimum");
  {
    WindowedGame game(Options(prefs));  // the default 1280 x 720
    std::string error;
    ASSERT_TRUE(game.Open(&error)) << error;
    const WindowSize expected = MinimumWindowSize(game.world().scenes().settings().designResolution());
    WindowSize minimum;
    SDL_GetWindowMinimumSize(game.sdlWindow(), &minimum.width, &minimum.height);
    EXPECT_EQ(minimum.width, expected.width);
    EXPECT_EQ(minimum.height, expected.height);

    SDL_SetWindowSize(game.sdlWindow(), 300, 200);  // as a window manager asks when the player drags
    const WindowSize shrunk = SizeOf(game.sdlWindow());
    EXPECT_EQ(shrunk.width, expected.width);
    EXPECT_EQ(shrunk.height, expected.height);
    SDL_SetWindowSize(game.sdlWindow(), 900, 600);
    EXPECT_EQ(SizeOf(game.sdlWindow()).width, 900) << "larger sizes are the player's to choose";
  }
  {
    // A developer's --window below the minimum (a test, a small screenshot) is honoured, and the
    // window then keeps at least that size.
    CommandLine options = Options(prefs);
    options.windowWidth = 320;
    options.windowHeight = 200;
    WindowedGame game(options);
    std::string error;
    ASSERT_TRUE(game.Open(&error)) << error;
    EXPECT_EQ(SizeOf(game.sdlWindow()).width, 320);
    EXPECT_EQ(SizeOf(game.sdlWindow()).height, 200);
    SDL_SetWindowSize(game.sdlWindow(), 100, 100);
    EXPECT_EQ(SizeOf(game.sdlWindow()).width, 320);
    EXPECT_EQ(SizeOf(game.sdlWindow()).height, 200);
  }
  std::filesystem::remove(prefs);
}

// The ARGB pixel of the icon at a point of the 256-pixel drawing.
uint32_t IconPixel(const X11WindowProperties& p, int x256, int y256) {
  const int x = x256 * p.iconWidth / 256, y = y256 * p.iconHeight / 256;
  return p.iconArgb[static_cast<size_t>(y) * p.iconWidth + x];
}

void ExpectColour(uint32_t argb, uint32_t rgb, const char* what) {
  const int dr = int((argb >> 16) & 0xff) - int((rgb >> 16) & 0xff);
  const int dg = int((argb >> 8) & 0xff) - int((rgb >> 8) & 0xff);
  const int db = int(argb & 0xff) - int(rgb & 0xff);
  EXPECT_EQ(argb >> 24, 0xffu) << what;
  EXPECT_LT(std::abs(dr) + std::abs(dg) + std::abs(db), 24) << what << std::hex << ": found " << argb;
}

// Runs again in a child process under Xvfb: the test runner picks SDL's dummy driver, which shows
// no icon to anyone.
TEST(WindowOnTheDesktop, TheWindowShowsTheGamesIconAndTheClassOfItsLauncher) {
  if (!std::getenv("PLAYHOUSE_TEST_UNDER_XVFB")) {
#ifndef PLAYHOUSE_HAVE_X11
    GTEST_SKIP() << "built without Xlib";
#endif
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    char self[PATH_MAX] = {};
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    // The X server's client libraries leave allocations that leak checking cannot even name.
    const std::string command =
        "env -u SDL_VIDEODRIVER PLAYHOUSE_TEST_UNDER_XVFB=1 ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" "
        "xvfb-run -a -s \"-screen 0 1024x768x24\" \"" +
        std::string(self) +
        "\" --gtest_filter=WindowOnTheDesktop.TheWindowShowsTheGamesIconAndTheClassOfItsLauncher";
    const Outcome run = RunCommand(command);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << run.output;
    return;
  }

  const std::string prefs = TempPrefs("window-icon");
  WindowedGame game(Options(prefs));
  std::string error;
  ASSERT_TRUE(game.Open(&error)) << error;
  ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  X11WindowProperties window;
  ASSERT_TRUE(ReadX11WindowProperties(game.sdlWindow(), window, error)) << error;

  ASSERT_FALSE(window.iconArgb.empty()) << "the window has no icon";
  EXPECT_EQ(window.iconWidth, kWindowIconPixels);
  EXPECT_EQ(window.iconHeight, kWindowIconPixels);
  ASSERT_EQ(window.iconArgb.size(), static_cast<size_t>(window.iconWidth) * window.iconHeight);
  // The game's drawing: transparent outside the rounded tile, its sky, its roof, its door.
  EXPECT_EQ(IconPixel(window, 1, 1) >> 24, 0u) << "the tile's corner is transparent";
  ExpectColour(IconPixel(window, 30, 110), 0x5fb2dc, "the sky");
  ExpectColour(IconPixel(window, 128, 100), 0xf0665a, "the roof");
  ExpectColour(IconPixel(window, 166, 190), 0xffa24c, "the door");

  EXPECT_EQ(window.windowClass, PLAYHOUSE_APP_ID) << "the class the desktop entry's StartupWMClass names";
  std::filesystem::remove(prefs);
}

}  // namespace
