#include "app/headless_game.h"

#include <filesystem>

#include "app/debug_overlay.h"
#include "app/game_world.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/device/headless_device_services.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/world_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/engine_systems.h"
#include "platform/world/world.h"

HeadlessGame::HeadlessGame(const CommandLine& options)
    : m_log(false), m_frameSeconds(options.fixedDt > 0 ? options.fixedDt : 1.0f / 60) {
  m_world = MakeGameWorld(options, true);

  auto device = std::make_unique<HeadlessDeviceServices>();
  device->SetScreenSize(options.windowWidth, options.windowHeight);
  device->SetNetworkReachable(!options.offline);
  m_world->SetDevice(std::move(device));

  m_world->SetAudio(std::make_unique<RecordingAudioBackend>());

  m_canvas = std::make_unique<OffscreenCanvas>(options.windowWidth, options.windowHeight);
  m_renderer = std::make_unique<WorldRenderer>(*m_canvas);
  m_systems = std::make_unique<EngineSystems>(*m_world);
  m_systems->AttachRenderer(*m_renderer);
  m_overlay = std::make_unique<DebugOverlay>(*m_renderer);
  m_overlay->visible = options.debug;
  m_renderer->AddPass(m_overlay.get());
  // Not the world's renderer: a headless frame costs its update alone, and a picture is drawn only
  // when one is asked for (Screenshot).
  m_world->scenes().LoadProjectSettings();
}

HeadlessGame::~HeadlessGame() {
  m_systems.reset();
  m_world.reset();
}

void HeadlessGame::StepFrame() { m_world->Frame(m_frameSeconds); }

bool HeadlessGame::LoadScene(const std::string& nameOrFile, std::string& errors) {
  return OpenScene(*m_world, nameOrFile, errors);
}

bool HeadlessGame::Screenshot(const std::string& file, std::string& error) {
  std::filesystem::path path(file);
  if (path.is_relative() && !m_screenshotFolder.empty()) path = std::filesystem::path(m_screenshotFolder) / path;
  // The state the last frame left, drawn as a frame draws it: the world and the UI, then the
  // screen overlays over them.
  m_renderer->Render(*m_world);
  m_renderer->RenderOverlays(*m_world);
  return m_canvas->SavePng(path.string(), &error);
}
