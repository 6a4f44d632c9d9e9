// The game in a window, in this process on SDL's dummy video driver, with keys as SDL delivers them.

#include "app/windowed_game.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/object/game_object.h"
#include "platform/object/handle.h"
#include "platform/device/device_services.h"
#include "platform/world/world.h"

namespace {

void PressKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

// F1 (the debug overlay) and F5 (reload the open scene) are for developers: a child at the
// keyboard must not reload a room. They work only when the game was started with --debug.
TEST(WindowedGame, TheDeveloperKeysWorkOnlyWithDebug) {
  const std::filesystem::path prefs =
      std::filesystem::temp_directory_path() / ("playhouse-window-keys-" + std::to_string(::getpid()) + ".txt");
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "with --debug" : "without --debug");
    CommandLine options;
    options.assetsDir = PLAYHOUSE_SOURCE_ASSETS;
    options.prefs = prefs.string();
    options.windowWidth = 320;
    options.windowHeight = 200;
    options.debug = debug;
    WindowedGame game(options);
    std::string error;
    ASSERT_TRUE(game.Open(&error)) << error;
    ASSERT_TRUE(game.LoadScene("sandbox", error)) << error;
    game.StepFrame();
    const Ref<GameObject> camera(GameObject::Find("Main Camera"));
    ASSERT_TRUE(camera.Get());
    EXPECT_EQ(game.debugOverlayShown(), debug);

    PressKey(SDLK_F1);
    PressKey(SDLK_F5);
    game.StepFrame();
    game.StepFrame();
    EXPECT_FALSE(game.debugOverlayShown()) << (debug ? "F1 hides the overlay" : "F1 does not show it");
    EXPECT_EQ(camera.Get() == nullptr, debug) << (debug ? "F5 reloads the scene" : "F5 leaves the scene alone");
    EXPECT_TRUE(GameObject::Find("Main Camera"));
  }
  std::filesystem::remove(prefs);
}

// Without a window manager a fullscreen toggle resizes the window late and may send no resize event:
// the game must draw at the size the renderer really has, whatever the events said.
TEST(WindowedGame, TheDrawingFollowsTheDrawableSizeWithoutAResizeEvent) {
  const std::filesystem::path prefs =
      std::filesystem::temp_directory_path() / ("playhouse-window-size-" + std::to_string(::getpid()) + ".txt");
  CommandLine options;
  options.assetsDir = PLAYHOUSE_SOURCE_ASSETS;
  options.prefs = prefs.string();
  options.windowWidth = 320;
  options.windowHeight = 200;
  WindowedGame game(options);
  std::string error;
  ASSERT_TRUE(game.Open(&error)) << error;
  ASSERT_TRUE(game.LoadScene("sandbox", error)) << error;
  game.StepFrame();
  EXPECT_EQ(game.world().device().ScreenWidth(), 320);

  struct Case { const char* name; int width, height; };
  const Case cases[] = {{"wider", 800, 300}, {"square", 400, 400}, {"back", 320, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_SetWindowSize(game.sdlWindow(), c.width, c.height);
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);  // the resize event never reaches the game
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(game.sdlWindow()), &w, &h);
    ASSERT_EQ(w, c.width);
    game.StepFrame();
    EXPECT_EQ(game.world().device().ScreenWidth(), w);
    EXPECT_EQ(game.world().device().ScreenHeight(), h);
  }
  std::filesystem::remove(prefs);
}

}  // namespace
