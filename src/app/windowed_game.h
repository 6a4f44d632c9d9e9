#pragma once
// The game in a window: SDL's window and renderer, the mixer's sound, SDL's touch, mouse and keys
// feeding the input seam, and the frame loop driven by real time (capped by the loop itself).
// Going to the background pauses the loop and the sound and flushes the preferences. It is a
// ScriptDriver too, so `--script` and `--demo` can play in a window with a fixed frame time.
//
// A frame is drawn only where its picture differs from the one on screen (WorldRenderer's kept
// frames), and a frame that changed nothing presents nothing. While something moves (the last
// frame drew, or World::IsAnimating) the loop frames at the display's rate; otherwise it waits
// for input, for the next timed routine or delayed call, or at most kIdleSeconds, since game code
// may count time in Update without anything showing it yet.

#include <memory>
#include <string>

#include "app/command_line.h"
#include "platform/log/log_capture.h"
#include "platform/render/draw_list.h"
#include "platform/script/script_driver.h"
#include "platform/window/sdl_event_pump.h"
#include "platform/window/sdl_window.h"

class InputRecorder;
class SdlDeviceServices;
class EngineSystems;
class DebugOverlay;
class World;
class WorldRenderer;

class WindowedGame : public ScriptDriver {
 public:
  explicit WindowedGame(const CommandLine& options);
  ~WindowedGame() override;

  // False with a reason when no window could be opened (no display).
  bool Open(std::string* error);
  // Plays until the player closes the window or the game quits; returns the exit status. In a
  // browser it hands the loop to the page's animation frames and returns at once.
  int Run();
  // One turn of the loop: the events, then a frame unless in the background. False when the game
  // should end.
  bool Tick();
  // Where relative screenshot names go (the demo's output folder); empty: as given.
  void SetScreenshotFolder(std::string folder) { m_screenshotFolder = std::move(folder); }

  // The SDL window (its size limits, its icon); null before Open.
  SDL_Window* sdlWindow() const { return m_window.window(); }

  // Whether the debug overlay is drawn (from --debug; F1 toggles it in a --debug run).
  bool debugOverlayShown() const;

  // Frames presented so far: a frame that changed nothing presents nothing.
  int presentedFrames() const { return m_presentedFrames; }
  // The target pixels the last presented frame drew (all of them, or the part that changed).
  const PixelBox& lastDrawn() const;
  // How long the loop waits after the last frame before it frames again when no input arrives:
  // a display refresh while anything moves (or --record is on), else until the next timer, at
  // most kIdleSeconds.
  double SecondsUntilNextFrame() const;
  // The longest the loop waits with nothing moving: game time then still advances in steps no
  // frame caps (TimeState::maximumDeltaTime).
  static constexpr double kIdleSeconds = 0.1;

  World& world() override { return *m_world; }
  void StepFrame() override;  // a scripted frame: fixed time, events pumped, presented
  float frameSeconds() const override { return m_fixedSeconds; }
  bool LoadScene(const std::string& nameOrFile, std::string& errors) override;
  LogCapture& log() override { return m_log; }
  bool Screenshot(const std::string& file, std::string& error) override;

 private:
  // Handles what the events asked; false when the game should end.
  bool Apply(const WindowRequests& requests);
  void SyncSize();
  void OneFrame(float seconds);
  // What waits until the player sees something: the loading screen's pictures.
  void AfterFirstPresent();
  // Sleeps until the next frame is due (SecondsUntilNextFrame after `frameStart`), or until input
  // arrives once at least a display refresh has passed.
  void WaitForNextFrame(Uint64 frameStart);

  CommandLine m_options;
  Uint64 m_lastTick = 0;  // when the last Tick began, in performance-counter units
  LogCapture m_log;
  SdlWindow m_window;
  SdlEventPump m_pump;
  std::unique_ptr<World> m_world;
  std::unique_ptr<EngineSystems> m_systems;  // goes before the world
  std::unique_ptr<DebugOverlay> m_overlay;
  std::unique_ptr<WorldRenderer> m_renderer;
  std::unique_ptr<InputRecorder> m_recorder;
  SdlDeviceServices* m_device = nullptr;  // owned by the world
  float m_fixedSeconds = 1.0f / 60;
  double m_refreshSeconds = 1.0 / 60;
  bool m_keepsPixels = false;     // the renderer keeps its pixels between presents
  bool m_lastFrameDrew = false;
  int m_presentedFrames = 0;
  bool m_inBackground = false;
  bool m_sdlStarted = false;
  Uint64 m_openedAt = 0;  // SDL's performance counter when Open began
  std::string m_screenshotFolder;
};
