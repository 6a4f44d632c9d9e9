#pragma once
// The game without a window: the shipped configuration of the world (no ad layer, the log on
// standard error, preferences in a file, sound into the recorder) stepped with a fixed frame time.
// Frames are not drawn: a screenshot draws the state the last frame left with the same world
// renderer as the window, into an offscreen canvas, so pictures work on a machine without a
// display and a long run costs its updates alone. Input scripts and the demo tour drive it as a
// ScriptDriver.

#include <memory>
#include <string>

#include "app/command_line.h"
#include "platform/log/log_capture.h"
#include "platform/script/script_driver.h"

class OffscreenCanvas;
class WorldRenderer;
class EngineSystems;
class DebugOverlay;
class World;

class HeadlessGame : public ScriptDriver {
 public:
  explicit HeadlessGame(const CommandLine& options);
  ~HeadlessGame() override;

  // Where relative screenshot names go (the demo's output folder); empty: as given.
  void SetScreenshotFolder(std::string folder) { m_screenshotFolder = std::move(folder); }

  World& world() override { return *m_world; }
  void StepFrame() override;
  float frameSeconds() const override { return m_frameSeconds; }
  bool LoadScene(const std::string& nameOrFile, std::string& errors) override;
  LogCapture& log() override { return m_log; }
  bool Screenshot(const std::string& file, std::string& error) override;

 private:
  LogCapture m_log;
  std::unique_ptr<World> m_world;
  std::unique_ptr<EngineSystems> m_systems;  // goes before the world
  std::unique_ptr<DebugOverlay> m_overlay;
  std::unique_ptr<OffscreenCanvas> m_canvas;
  std::unique_ptr<WorldRenderer> m_renderer;
  float m_frameSeconds;
  std::string m_screenshotFolder;
};
