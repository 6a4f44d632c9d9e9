#pragma once
// A headless world for tests, benchmarks and scripted runs: a World with a recording ad layer, a
// recording audio output, headless device services, in-memory (or temp-file) preferences, a quiet
// log capture, a fixed frame time and a seed, plus a virtual finger and mouse that drive input the
// way a player does.
// It is a ScriptDriver, so input scripts run on it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/input/pointer_point.h"
#include "platform/input/screen_mapping.h"
#include "platform/log/log_capture.h"
#include "platform/script/script_driver.h"
#include "platform/script/virtual_pointer.h"

class ComponentRegistry;
class EngineSystems;
class GameObject;
class HeadlessDeviceServices;
class Input;
class Preferences;
class RecordingAdLayer;
class RecordingAudioBackend;
class Scene;
class World;

struct TestWorldOptions {
  float frameSeconds = 1.0f / 60;  // real seconds of every frame
  uint64_t seed = 1;
  std::string prefsPath;           // empty: preferences in memory only
  std::string assetsDir;           // empty: the source tree's assets
  bool quietLog = true;            // captured lines are not echoed to stderr
  // Component types beyond the engine's (a test passes RegisterGameComponents or its own).
  void (*registerComponents)(ComponentRegistry&) = nullptr;
};

class TestWorld : public ScriptDriver {
 public:
  explicit TestWorld(TestWorldOptions options = {});
  ~TestWorld() override;
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  // Opens a scene now (between frames) by catalogue name or file, or from JSON text; no frame runs.
  // On failure returns false, keeps the loader's errors in loadErrors() and prints them to stderr
  // whatever the log's quietness: a test must not go on silently with the previous scene.
  bool LoadScene(const std::string& nameOrFile);
  bool LoadSceneJson(const std::string& json, const std::string& name);
  const std::string& loadErrors() const { return m_loadErrors; }
  // A scene built in code becomes the open one (awoken at once, like a loaded one).
  void SetScene(std::unique_ptr<Scene> scene);

  void StepFrames(int frames) { m_pointer.StepFrames(frames); }
  // Real seconds of frames: FramesFor(seconds, frameSeconds) frames, whatever the time scale.
  void StepSeconds(float seconds) { m_pointer.StepSeconds(seconds); }

  // The virtual finger (finger id 0). Down, move and up only feed; the next frame applies them.
  void FingerDown(PointerPoint at) { m_pointer.FingerDown(at); }
  void FingerMoveTo(PointerPoint to) { m_pointer.FingerMoveTo(to); }
  void FingerUp() { m_pointer.FingerUp(); }
  void FingerUp(PointerPoint at) { m_pointer.FingerUp(at); }
  void FingerCancel() { m_pointer.FingerCancel(); }
  // Gestures run frames: see VirtualPointer.
  void Tap(PointerPoint at) { m_pointer.Tap(at); }
  void Drag(PointerPoint from, PointerPoint to, float seconds) { m_pointer.Drag(from, to, seconds); }
  // The mouse's primary button, likewise.
  void MouseDown(PointerPoint at) { m_pointer.MouseDown(at); }
  void MouseMoveTo(PointerPoint to) { m_pointer.MouseMoveTo(to); }
  void MouseUp() { m_pointer.MouseUp(); }
  void Click(PointerPoint at) { m_pointer.Click(at); }
  void MouseDrag(PointerPoint from, PointerPoint to, float seconds) { m_pointer.MouseDrag(from, to, seconds); }
  // Feeds the back key (the next frame sees it).
  void BackKey();

  // An object by scene path ("Kitchen/Table/Cup"), inactive ones included; nullptr when absent.
  GameObject* Find(const std::string& path);

  World& world() override { return *m_world; }
  Input& input();
  LogCapture& log() override { return m_log; }
  Preferences& prefs();
  RecordingAdLayer& ads() { return *m_ads; }
  // The recorder installed at construction; a test that installs another output must not use it.
  RecordingAudioBackend& audio() { return *m_audio; }
  HeadlessDeviceServices& device() { return *m_device; }
  // Physics and the UI pass: a drawing test or bench attaches its renderer here.
  EngineSystems& systems() { return *m_systems; }
  // The mapping in use now (camera position, screen size).
  ScreenMapping screen();
  void SetCameraPosition(Vec2 world);

  // ScriptDriver.
  void StepFrame() override;
  float frameSeconds() const override { return m_options.frameSeconds; }
  bool LoadScene(const std::string& nameOrFile, std::string& errors) override;

 private:
  bool Loaded(bool ok);

  TestWorldOptions m_options;
  LogCapture m_log;  // first: it sees the world's start and outlives its end
  std::unique_ptr<World> m_world;
  std::unique_ptr<EngineSystems> m_systems;  // physics; goes before the world
  RecordingAdLayer* m_ads = nullptr;         // owned by the world
  RecordingAudioBackend* m_audio = nullptr;  // owned by the world
  HeadlessDeviceServices* m_device = nullptr;  // owned by the world
  VirtualPointer m_pointer;
  std::string m_loadErrors;
};
