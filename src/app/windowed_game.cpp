#include "app/windowed_game.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/debug_overlay.h"
#include "app/game_world.h"
#include "app/minimum_window_size.h"
#ifdef __EMSCRIPTEN__
#include "app/browser_loop.h"
#endif
#include "app/window_icon.h"
#include "platform/prefs/preferences.h"
#include "platform/assets/asset_store.h"
#include "platform/audio/mixer_audio_backend.h"
#include "platform/device/sdl_device_services.h"
#include "platform/input/input.h"
#include "platform/log/debug_log.h"
#include "platform/render/png_file.h"
#include "platform/render/world_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/script/input_recorder.h"
#include "platform/world/engine_systems.h"
#include "platform/world/world.h"
#include "shell/scene_names.h"

namespace {

// Whether the machine has a graphics device OpenGL could draw with. Without one (a server, a
// container, a virtual machine without a virtual GPU) Mesa draws OpenGL on the CPU, which the
// window finds out only after loading the whole OpenGL stack, most of a start's time, to end up
// with SDL's software renderer anyway.
bool MayHaveGpu() {
#if defined(__linux__)
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

WindowedGame::WindowedGame(const CommandLine& options)
    : m_options(options), m_log(false), m_fixedSeconds(options.fixedDt > 0 ? options.fixedDt : 1.0f / 60) {}

WindowedGame::~WindowedGame() {
  if (m_recorder) {
    std::string error;
    m_recorder->End();
    if (!m_recorder->Save(m_options.record, error)) Debug::LogError("Recording not saved: " + error);
  }
  if (m_world) {
    m_world->SetRenderer(nullptr);
    m_systems.reset();
    m_world.reset();  // its sound and preferences close before SDL does
  }
  m_renderer.reset();
  if (m_sdlStarted) SDL_Quit();
}

bool WindowedGame::Open(std::string* error) {
  // Touches arrive as finger events, and SDL copies neither touches to the mouse nor the mouse to
  // touches: a copy would press twice. The pump itself makes the left button a finger instead,
  // because the room follows the first finger: on a desktop the mouse must be one to pick things up.
  // The first finger also drives the primary button, so the UI and the camera still see a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  m_pump.mouseActsAsFinger = true;

  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The desktop matches the window to its launcher (and shows the launcher's icon) by this class,
  // the installed .desktop file's name; one set in the environment wins.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", PLAYHOUSE_APP_ID, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", PLAYHOUSE_APP_ID, 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Playhouse");
  // The software renderer straight away where there is no GPU; one named in the environment wins
  // (default priority), and the software renderer then draws into the window's own surface as the
  // window's fallback does.
  if (!MayHaveGpu()) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  m_openedAt = SDL_GetPerformanceCounter();
  // Sound starts on its own (the mixer's backend): a machine without a sound device still gets
  // its window and plays silently, where starting both together would refuse the window too.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("SDL could not start: ") + SDL_GetError();
    return false;
  }
  m_sdlStarted = true;
  if (!m_window.Open("Playhouse", m_options.windowWidth, m_options.windowHeight, error)) return false;
  std::string iconError;
  if (!m_window.SetIconSvg(WindowIconSvg(), kWindowIconPixels, &iconError)) Debug::LogWarning(iconError);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(m_window.renderer(), &info);
  Debug::Log("Window: " + std::to_string(m_window.drawableWidth()) + "x" + std::to_string(m_window.drawableHeight()) +
             " on the " + SDL_GetCurrentVideoDriver() + " video driver, " + (info.name ? info.name : "unknown") +
             " renderer");

  m_world = MakeGameWorld(m_options, false);
  auto device = std::make_unique<SdlDeviceServices>(m_options.offline);
  m_device = device.get();
  m_world->SetDevice(std::move(device));
  m_world->SetAudio(std::make_unique<MixerAudioBackend>(m_world->assets().assetsDir()));
  m_renderer = std::make_unique<WorldRenderer>(m_window.renderer(), m_window.drawableWidth(), m_window.drawableHeight());
  m_renderer->SetKeepFrames(true);
  // The first frame shows sooner making only what it draws; pop-ups and the like follow.
  m_renderer->SetProgressivePreload(true);
  m_keepsPixels = m_window.keepsPixels();
  m_refreshSeconds = m_window.refreshSeconds();
  m_systems = std::make_unique<EngineSystems>(*m_world);
  m_systems->AttachRenderer(*m_renderer);
  m_overlay = std::make_unique<DebugOverlay>(*m_renderer);
  m_overlay->visible = m_options.debug;
  m_renderer->AddPass(m_overlay.get());
  m_world->SetRenderer(m_renderer.get());
  SyncSize();
  m_world->scenes().LoadProjectSettings();
#ifndef __EMSCRIPTEN__
  // A page is as large as the browser makes it: a minimum there would stretch the canvas out of shape.
  const WindowSize minimum = MinimumWindowSizeFor(m_world->scenes().settings().designResolution(),
                                                  {m_options.windowWidth, m_options.windowHeight});
  m_window.SetMinimumSize(minimum.width, minimum.height);
#endif
  if (!m_options.record.empty()) m_recorder = std::make_unique<InputRecorder>(*m_world);
  return true;
}

bool WindowedGame::debugOverlayShown() const { return m_overlay && m_overlay->visible; }

void WindowedGame::SyncSize() {
  const int w = m_window.drawableWidth(), h = m_window.drawableHeight();
  m_pump.SetOutputSize(w, h, m_window.windowWidth(), m_window.windowHeight());
  m_device->SetScreenSize(w, h);
  m_renderer->SetTarget(m_window.renderer(), w, h);
  m_refreshSeconds = m_window.refreshSeconds();
}

bool WindowedGame::Apply(const WindowRequests& r) {
  if (r.quit) return false;
  if (r.toggleFullscreen) m_window.ToggleFullscreen();
  // The drawable is read back every frame, not only on a resize event: without a window manager a
  // fullscreen toggle changes the size a frame or more later, and may send no event at all.
  const bool sizeChanged = r.resized || r.toggleFullscreen || m_window.drawableWidth() != m_renderer->width() ||
                           m_window.drawableHeight() != m_renderer->height();
  if (sizeChanged) SyncSize();
  if (sizeChanged || r.exposed) m_renderer->RedrawWhole();
  // The developer keys work only in a run started with --debug: a child at the keyboard must not
  // reload a room or cover it with the overlay.
  if (m_options.debug) {
    if (r.reloadScene) m_world->scenes().ReloadActiveScene();
    if (r.toggleDebug) m_overlay->visible = !m_overlay->visible;
  }
  if (r.enteredBackground && !m_inBackground) {
    m_inBackground = true;
    if (m_world->audio()) m_world->audio()->PauseAll();
    m_world->prefs().Flush();
  }
  if (r.enteredForeground && m_inBackground) {
    m_inBackground = false;
    if (m_world->audio()) m_world->audio()->ResumeAll();
  }
  return !m_device->quitRequested();
}

void WindowedGame::OneFrame(float seconds) {
  m_world->Frame(seconds);
  m_lastFrameDrew = m_renderer->DrawChanges(m_keepsPixels);
  if (!m_lastFrameDrew) return;
  m_window.Present();
  if (++m_presentedFrames == 1) AfterFirstPresent();
}

void WindowedGame::AfterFirstPresent() {
  const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - m_openedAt) /
                    static_cast<double>(SDL_GetPerformanceFrequency());
  Debug::Log("First frame presented " + std::to_string(static_cast<int>(ms)) + " ms after the window was asked for");
  // Every scene change after the splash passes through the loading screen: its pictures are made
  // now, while the first screen waits for the player, so that it too opens without a freeze.
  if (m_world->scenes().activeSceneName() != scene_names::Loading)
    m_renderer->PrepareScene(*m_world, scene_names::Loading);
}

const PixelBox& WindowedGame::lastDrawn() const { return m_renderer->lastDamage(); }

double WindowedGame::SecondsUntilNextFrame() const {
  // A recording counts frames between events (wait-frames) and replays them at a display refresh
  // each: it frames at that rate throughout, so that its waits keep their length.
  if (m_lastFrameDrew || m_recorder || m_world->IsAnimating()) return m_refreshSeconds;
  const double idle = std::min(kIdleSeconds, static_cast<double>(m_world->time().maximumDeltaTime));
  return std::max(m_refreshSeconds, std::min(idle, m_world->SecondsUntilNextTimer()));
}

void WindowedGame::WaitForNextFrame(Uint64 frameStart) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto since = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency; };
  auto ms = [](double seconds) { return static_cast<Uint32>(std::max(0.0, seconds) * 1000.0); };
  const double next = SecondsUntilNextFrame();
  // Never faster than the display refreshes: with vsync the present has waited already, without
  // it (the software renderer, a frame that presented nothing) the loop does.
  const double refresh = std::min(next, m_refreshSeconds);
  if (since() < refresh) SDL_Delay(ms(refresh - since()));
  if (since() < next) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms(next - since())));
}

bool WindowedGame::Tick() {
  if (!Apply(m_pump.Pump(m_world->input()))) return false;
  const Uint64 now = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const float elapsed = static_cast<float>(static_cast<double>(now - m_lastTick) / frequency);
  m_lastTick = now;
  // In the background the loop sleeps; the long gap is capped by the clock, never replayed.
  if (m_inBackground) return true;
  OneFrame(m_options.fixedDt > 0 ? m_options.fixedDt : elapsed);
  return true;
}

int WindowedGame::Run() {
  if (m_recorder) m_recorder->Begin();
  m_lastTick = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: a tick per animation frame, and main never comes back here.
  RunInBrowser(*this);
  return 0;
#else
  int frames = 0;
  for (;;) {
    if (!Tick()) break;
    if (m_inBackground) {
      SDL_Delay(50);
      continue;
    }
    if (m_options.frames >= 0 && ++frames >= m_options.frames) break;
    WaitForNextFrame(m_lastTick);
  }
  return 0;
#endif
}

void WindowedGame::StepFrame() {
  Apply(m_pump.Pump(m_world->input()));
  OneFrame(m_fixedSeconds);
}

bool WindowedGame::LoadScene(const std::string& nameOrFile, std::string& errors) {
  return OpenScene(*m_world, nameOrFile, errors);
}

bool WindowedGame::Screenshot(const std::string& name, std::string& error) {
  const std::string file = m_screenshotFolder.empty() || std::filesystem::path(name).is_absolute()
                               ? name
                               : (std::filesystem::path(m_screenshotFolder) / name).string();
  SDL_Renderer* r = m_window.renderer();
  const int w = m_window.drawableWidth(), h = m_window.drawableHeight();
  // A GPU's back buffer holds nothing after a present: the frame on screen is drawn again first.
  m_renderer->DrawKeptFrame();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  if (!ok) error = SDL_GetError();
  ok = ok && SaveSurfacePng(surface, file, &error);
  SDL_FreeSurface(surface);
  return ok;
}
