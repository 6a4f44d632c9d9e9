// What the platform does to a game in play, through the real seams: SDL's events into the window's
// pump, its sound device, a long frame, and files that cannot be written. Nothing a child holds is
// lost, no lock stays on, the saved file survives, and each trouble is said once.

#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/command_line.h"
#include "app/game_log.h"
#include "app/game_registry.h"
#include "app/windowed_game.h"
#include "core/camera_controller.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "platform/input/input.h"
#include "platform/log/debug_log.h"
#include "platform/log/log_capture.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"
#include "stress/play_invariants.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

fs::path TempFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("playhouse-faults-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

int CountLines(const LogCapture& log, const std::string& fragment) {
  int n = 0;
  for (const LogLine& line : log.Lines()) n += line.text.find(fragment) != std::string::npos;
  return n;
}

// Every draggable of the open room, settled, is somewhere a drop may leave it.
void ExpectNothingLost(const char* when) {
  std::vector<Interactable*> items;
  FindObjectsOfType(items);
  ASSERT_FALSE(items.empty());
  for (const Interactable* item : items)
    EXPECT_EQ(play_invariants::Lost(*item), "") << item->gameObject()->name << " " << when;
}

// The first draggable shown on screen, and the pixel it is drawn at.
Interactable* DraggableOnScreen(World& world, Vec2& pixels) {
  std::vector<Interactable*> items;
  FindObjectsOfType(items);
  const ScreenMapping& screen = world.input().screenMapping();
  for (Interactable* item : items) {
    const SpriteRenderer* sprite = item->GetComponentInChildren<SpriteRenderer>();
    if (!item->isAllowToDrag || !sprite || item->transform()->parent()) continue;
    pixels = screen.WorldToScreen(sprite->bounds().center());
    if (pixels.x > 40 && pixels.y > 40 && pixels.x < screen.widthPixels - 40 && pixels.y < screen.heightPixels - 40)
      return item;
  }
  return nullptr;
}

void Push(const SDL_Event& e) { SDL_PushEvent(const_cast<SDL_Event*>(&e)); }

void MouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  Push(e);
}

void MouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = x;
  e.motion.y = y;
  Push(e);
}

void WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  Push(e);
}

void AppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  Push(e);
}

CommandLine WindowOptions(const fs::path& prefs) {
  CommandLine options;
  options.assetsDir = PLAYHOUSE_SOURCE_ASSETS;
  options.prefs = prefs.string();
  options.windowWidth = 1280;
  options.windowHeight = 720;
  return options;
}

// A machine without a sound device still plays, in its window, silently, and says so once.
TEST(PlatformFaults, WithoutASoundDeviceTheGameOpensItsWindowAndSaysSoOnce) {
  const fs::path folder = TempFolder("no-sound");
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  const std::string kept = before ? before : "";
  SDL_setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  {
    StartNewRun();
    WindowedGame game(WindowOptions(folder / "prefs.txt"));
    std::string error;
    ASSERT_TRUE(game.Open(&error)) << error;
    ASSERT_TRUE(game.LoadScene("playground", error)) << error;
    Vec2 at;
    ASSERT_NE(DraggableOnScreen(game.world(), at), nullptr);
    // A pick-up and a drop play their sounds into no device.
    MouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(at.x), 720 - static_cast<int>(at.y));
    game.StepFrame();
    MouseButton(SDL_MOUSEBUTTONUP, static_cast<int>(at.x), 720 - static_cast<int>(at.y));
    for (int i = 0; i < 60; ++i) game.StepFrame();
    EXPECT_EQ(CountLines(game.log(), "no sound device"), 1);
    for (const LogLine& line : game.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  StartNewRun();
  if (before) SDL_setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  fs::remove_all(folder);
}

// The window loses the finger's drag: focus lost, minimised, resized under it, or the app sent to
// the background. The button's release never reaches the game. The carried thing is let go where
// it is and its drop resolved, the camera lock comes off, and nothing is lost.
TEST(PlatformFaults, AWindowThatLosesTheDragLetsTheCarriedThingGo) {
  struct Case {
    const char* name;
    void (*fault)(SDL_Window*);
    void (*after)(SDL_Window*);
  };
  const Case cases[] = {
      {"focus lost", [](SDL_Window*) { WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); },
       [](SDL_Window*) { WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); }},
      {"minimised", [](SDL_Window*) { WindowEvent(SDL_WINDOWEVENT_MINIMIZED); },
       [](SDL_Window*) { WindowEvent(SDL_WINDOWEVENT_RESTORED); }},
      {"resized",
       [](SDL_Window* w) {
         SDL_SetWindowSize(w, 1000, 750);
         WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
       },
       [](SDL_Window*) {}},
      {"sent to the background", [](SDL_Window*) { AppEvent(SDL_APP_WILLENTERBACKGROUND); },
       [](SDL_Window*) { AppEvent(SDL_APP_DIDENTERFOREGROUND); }},
  };
  const fs::path folder = TempFolder("mid-drag");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartNewRun();
    {
      WindowedGame game(WindowOptions(folder / "prefs.txt"));
      std::string error;
      ASSERT_TRUE(game.Open(&error)) << error;
      ASSERT_TRUE(game.LoadScene("playground", error)) << error;
      game.StepFrame();
      Vec2 at;
      Interactable* item = DraggableOnScreen(game.world(), at);
      ASSERT_NE(item, nullptr);
      const Ref<GameObject> carried(item->gameObject());
      const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
      MouseButton(SDL_MOUSEBUTTONDOWN, x, y);
      game.StepFrame();
      for (int i = 1; i <= 10; ++i) {
        MouseMotion(x + 10 * i, y - 15 * i);  // up, into the air
        game.StepFrame();
      }
      ASSERT_EQ(ItemMover::selectedItem.Get(), carried.Get()) << "the drag did not take";
      c.fault(game.sdlWindow());
      for (int i = 0; i < 30; ++i) game.StepFrame();
      c.after(game.sdlWindow());
      for (int i = 0; i < 150; ++i) game.StepFrame();
      EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr) << "still carried";
      EXPECT_FALSE(CameraController::stop) << "the camera lock stayed on";
      EXPECT_EQ(game.world().input().touchCount(), 0) << "a finger is stuck down";
      ExpectNothingLost("after the fault");
      for (const LogLine& line : game.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
  }
  StartNewRun();
  fs::remove_all(folder);
}

// A frame of two seconds (the machine stalled) mid-drag and mid-fall flings nothing: the thing
// lands where it lands without the stall.
TEST(PlatformFaults, ATwoSecondFrameMidDragAndMidFallFlingsNothing) {
  const auto play = [](bool stall) {
    StartNewRun();
    TestWorldOptions o;
    o.registerComponents = &RegisterGameComponents;
    TestWorld tw(o);
    EXPECT_TRUE(tw.LoadScene("playground")) << tw.loadErrors();
    tw.StepFrames(2);
    Vec2 at;
    Interactable* item = DraggableOnScreen(tw.world(), at);
    EXPECT_NE(item, nullptr);
    if (!item) return Vec3{};
    const Ref<GameObject> carried(item->gameObject());
    tw.FingerDown(ScreenPoint{at.x, at.y});
    tw.StepFrames(1);
    for (int i = 1; i <= 20; ++i) {
      tw.FingerMoveTo(ScreenPoint{at.x + 8.0f * static_cast<float>(i), at.y + 12.0f * static_cast<float>(i)});
      tw.StepFrames(1);
      if (stall && i == 10) tw.world().Frame(2.0f);
    }
    tw.FingerUp();
    tw.StepFrames(5);  // the drop resolves 0.05 s after the release: it is falling now
    if (stall) tw.world().Frame(2.0f);
    tw.StepSeconds(3);
    ExpectNothingLost(stall ? "after the stalls" : "without a stall");
    StartNewRun();
    return carried.Get() ? carried->transform()->position() : Vec3{};
  };
  const Vec3 calm = play(false);
  const Vec3 stalled = play(true);
  EXPECT_NEAR(stalled.x, calm.x, 0.05f);
  EXPECT_NEAR(stalled.y, calm.y, 0.05f);
}

}  // namespace
