// The game in a window, in this process on SDL's dummy video driver, with keys as SDL delivers them.

#include "app/windowed_game.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/audio_source.h"
#include "platform/object/game_object.h"
#include "platform/object/handle.h"
#include "platform/device/device_services.h"
#include "platform/object/transform.h"
#include "platform/time/scheduler.h"
#include "platform/tween/tween_manager.h"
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

// The redraw tests: a window of 320 x 200 on the dummy driver, whose software renderer keeps its
// pixels between presents as a desktop's does.
class WindowRedraw : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs = std::filesystem::temp_directory_path() /
            ("playhouse-window-redraw-" + std::to_string(::getpid()) + ".txt");
    // A later launch: the main menu opens with no panel over it.
    std::ofstream(prefs) << "playhouse-prefs 1\nAdsPopUp = 1\nConsentSet = 1\n";
    options.assetsDir = PLAYHOUSE_SOURCE_ASSETS;
    options.prefs = prefs.string();
    options.windowWidth = 320;
    options.windowHeight = 200;
  }
  void TearDown() override { std::filesystem::remove(prefs); }

  // Frames until two in a row present nothing (pictures settling after a load); false if they never do.
  static bool Settle(WindowedGame& game) {
    for (int i = 0, quiet = 0; i < 120; ++i) {
      const int before = game.presentedFrames();
      game.StepFrame();
      quiet = game.presentedFrames() == before ? quiet + 1 : 0;
      if (quiet == 2) return true;
    }
    return false;
  }

  static std::vector<uint32_t> WindowPixels(WindowedGame& game) {
    SDL_Renderer* renderer = SDL_GetRenderer(game.sdlWindow());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
    return pixels;
  }

  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }

  std::filesystem::path prefs;
  CommandLine options;
};

TEST_F(WindowRedraw, AFrameThatChangesNothingPresentsNothingAndTheLoopWaits) {
  WindowedGame game(options);
  std::string error;
  ASSERT_TRUE(game.Open(&error)) << error;
  ASSERT_TRUE(game.LoadScene(PLAYHOUSE_TEST_DATA "/app/still_scene.json", error)) << error;
  ASSERT_TRUE(Settle(game)) << "the still scene keeps presenting";
  EXPECT_GE(game.presentedFrames(), 1) << "the first frame is drawn";

  const int settled = game.presentedFrames();
  for (int i = 0; i < 30; ++i) game.StepFrame();
  EXPECT_EQ(game.presentedFrames(), settled) << "nothing moved: nothing is presented";
  EXPECT_EQ(game.SecondsUntilNextFrame(), WindowedGame::kIdleSeconds) << "nothing due: the loop waits its longest";

  // A delayed call shortens the wait to its time; nothing shows until something changes.
  auto* sound = GameObject::Find("Sound")->GetComponent<AudioSource>();
  ASSERT_TRUE(sound);
  game.world().scheduler().Invoke(*sound, "Play", 0.05f);
  EXPECT_LE(game.SecondsUntilNextFrame(), 0.051);
  EXPECT_GT(game.SecondsUntilNextFrame(), 0.0);
}

TEST_F(WindowRedraw, ATweenAnInputAndAResizePresentAgain) {
  WindowedGame game(options);
  std::string error;
  ASSERT_TRUE(game.Open(&error)) << error;
  ASSERT_TRUE(game.LoadScene(PLAYHOUSE_TEST_DATA "/app/still_scene.json", error)) << error;
  ASSERT_TRUE(Settle(game));
  const PixelBox whole{0, 0, 320, 200};

  {
    SCOPED_TRACE("a tween");
    Transform* box = GameObject::Find("Box")->transform();
    game.world().tweens().DOMove(box, {-5, 1, 0}, 0.25f);
    game.StepFrame();
    EXPECT_LE(game.SecondsUntilNextFrame(), 1.0 / 30) << "a tween runs: the next frame is a refresh away";
    const int before = game.presentedFrames();
    for (int i = 0; i < 10; ++i) game.StepFrame();
    EXPECT_EQ(game.presentedFrames(), before + 10) << "every frame of the move is presented";
    EXPECT_FALSE(game.lastDrawn().empty());
    EXPECT_LT(game.lastDrawn().area(), whole.area() / 4) << "only around the moving sprite is drawn";
    EXPECT_TRUE(Settle(game)) << "the finished move leaves nothing to draw";
  }
  {
    SCOPED_TRACE("an input");
    const int before = game.presentedFrames();
    Mouse(SDL_MOUSEBUTTONDOWN, 160, 100);  // the button in the middle darkens
    PixelBox drawn;
    for (int i = 0; i < 2; ++i) {
      game.StepFrame();
      drawn = drawn.Union(game.lastDrawn());
    }
    EXPECT_GT(game.presentedFrames(), before) << "the press shows";
    EXPECT_TRUE(drawn.Intersects({150, 90, 170, 110}) && drawn.area() < whole.area()) << "the button, not the window";
    const int pressed = game.presentedFrames();
    Mouse(SDL_MOUSEBUTTONUP, 160, 100);
    game.StepFrame();
    game.StepFrame();
    EXPECT_GT(game.presentedFrames(), pressed) << "the release shows";
    EXPECT_TRUE(Settle(game));
  }
  {
    SCOPED_TRACE("a resize");
    const int before = game.presentedFrames();
    SDL_SetWindowSize(game.sdlWindow(), 400, 240);
    game.StepFrame();
    EXPECT_EQ(game.presentedFrames(), before + 1);
    EXPECT_EQ(game.lastDrawn(), (PixelBox{0, 0, 400, 240})) << "a new size draws the whole window";
  }
}

// The picture a run of partly drawn frames leaves is the frame drawn whole: the main menu with its
// breathing Play button, drawn only where the button was and is, for a whole breath (at 16:9, where
// the background is drawn at its own size; a stretched one under the button is drawn whole).
TEST_F(WindowRedraw, PartlyDrawnFramesLeaveTheWholeFramesPicture) {
  options.windowHeight = 180;
  WindowedGame game(options);
  std::string error;
  ASSERT_TRUE(game.Open(&error)) << error;
  ASSERT_TRUE(game.LoadScene("0-Main Menu", error)) << error;
  for (int i = 0; i < 60; ++i) game.StepFrame();
  int partial = 0;
  for (int i = 0; i < 100; ++i) {
    game.StepFrame();
    if (!game.lastDrawn().empty() && game.lastDrawn().area() < 320 * 180 / 2) ++partial;
  }
  EXPECT_GT(partial, 50) << "the breath is drawn by parts";
  const std::vector<uint32_t> shown = WindowPixels(game);
  const std::filesystem::path shot = prefs.string() + ".png";
  ASSERT_TRUE(game.Screenshot(shot.string(), error)) << error;  // draws the frame again, whole
  std::filesystem::remove(shot);
  const std::vector<uint32_t> whole = WindowPixels(game);
  ASSERT_EQ(shown.size(), whole.size());
  size_t differing = 0;
  for (size_t i = 0; i < shown.size(); ++i) differing += shown[i] != whole[i];
  EXPECT_EQ(differing, 0u) << "pixels differ from the whole frame";
}

}  // namespace
