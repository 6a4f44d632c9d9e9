/*
 * Builds a headless world, installs recording ads and audio and headless device services in it,
 * then runs it one fixed-length frame at a time. The world owns these parts, while raw pointers to
 * them are kept for tests to inspect. Loads by name, file or JSON text end in one shared check
 * that gathers the loader's errors. The virtual pointer runs its frames back through StepFrame.
 */
#include "platform/testing/test_world.h"

#include <cstdio>

#include "platform/ads/recording_ad_layer.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/device/headless_device_services.h"
#include "platform/input/input.h"
#include "platform/object/scene.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/script/object_path.h"
#include "platform/world/engine_systems.h"
#include "platform/world/world.h"

namespace {

WorldOptions ToWorldOptions(const TestWorldOptions& o) {
  WorldOptions w;
  w.assetsDir = o.assetsDir;
  w.prefsPath = o.prefsPath;
  w.seed = o.seed;
  w.headless = true;
  return w;
}

}  // namespace

// Members are built in declaration order, so m_options is filled before the log and the world read
// it. m_pointer only stores the reference to this object at this point.
TestWorld::TestWorld(TestWorldOptions options)
    : m_options(std::move(options)),
      m_log(m_options.quietLog),
      m_world(std::make_unique<World>(ToWorldOptions(m_options))),
      m_pointer(*this) {
  auto ads = std::make_unique<RecordingAdLayer>();
  // Taken before the move, which leaves `ads` null; the device and the audio below follow the same
  // order.
  m_ads = ads.get();
  m_world->SetAds(std::move(ads));
  auto device = std::make_unique<HeadlessDeviceServices>();
  m_device = device.get();
  m_world->SetDevice(std::move(device));
  auto audio = std::make_unique<RecordingAudioBackend>();
  m_audio = audio.get();
  m_world->SetAudio(std::move(audio));
  m_systems = std::make_unique<EngineSystems>(*m_world);
  if (m_options.registerComponents) m_options.registerComponents(m_world->registry());
}

// Defined here because the header only forward-declares World and EngineSystems, and unique_ptr
// needs the full types to delete them.
TestWorld::~TestWorld() = default;

bool TestWorld::Loaded(bool ok) {
  m_loadErrors.clear();
  if (ok) return true;
  for (const std::string& line : m_world->scenes().lastErrors()) m_loadErrors += line + "\n";
  // A failed load leaves a non-empty text even when the loader reported nothing.
  if (m_loadErrors.empty()) m_loadErrors = "the scene did not open\n";
  // Loud on purpose: the quiet log capture must not hide why a fixture is missing.
  std::fprintf(stderr, "TestWorld: scene load failed:\n%s", m_loadErrors.c_str());
  return false;
}

bool TestWorld::LoadScene(const std::string& nameOrFile) { return Loaded(m_world->scenes().LoadSceneNow(nameOrFile)); }

bool TestWorld::LoadSceneJson(const std::string& json, const std::string& name) {
  return Loaded(m_world->scenes().LoadSceneFromString(json, name));
}

bool TestWorld::LoadScene(const std::string& nameOrFile, std::string& errors) {
  const bool ok = LoadScene(nameOrFile);
  errors = m_loadErrors;
  return ok;
}

void TestWorld::SetScene(std::unique_ptr<Scene> scene) { m_world->ReplaceActiveScene(std::move(scene)); }

void TestWorld::StepFrame() { m_world->Frame(m_options.frameSeconds); }

void TestWorld::BackKey() { m_world->input().BackKey(); }

GameObject* TestWorld::Find(const std::string& path) { return FindObjectByPath(*m_world, path); }

Input& TestWorld::input() { return m_world->input(); }

Preferences& TestWorld::prefs() { return m_world->prefs(); }

// Returned by value: a later camera move does not change a mapping already handed out.
ScreenMapping TestWorld::screen() { return ScreenMapping::ForWorld(*m_world); }

void TestWorld::SetCameraPosition(Vec2 world) { m_world->input().screenMapping().cameraPosition = world; }
