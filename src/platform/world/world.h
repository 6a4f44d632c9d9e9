#pragma once
// One running game: the clock, the services every component reaches (input, routines, tweens,
// preferences, device, ads) and the object runtime (the open scene, the objects that survive scene
// loads, the queued Starts and destroys), which it owns, installs while it is current and drives
// from the frame loop. `Frame` runs one frame in the documented order.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/object_runtime.h"
#include "platform/time/time.h"
#include "platform/world/frame_hooks.h"

class AdLayer;
class AssetStore;
class AudioBackend;
class ComponentRegistry;
class DeviceServices;
class GameObject;
class Input;
class Preferences;
class Scene;
class SceneManager;
class Scheduler;
class TweenManager;

struct WorldOptions {
  std::string assetsDir;       // empty: the source tree's assets
  std::string prefsPath;       // empty: preferences in memory only
  uint64_t seed = 1;
  bool headless = true;
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world whose frame is running; one at a time.
  static World& Current();
  static World* CurrentOrNull();

  // One frame: input → fixed physics steps → input systems → Start → Update → routines and delayed calls → tweens →
  // frame systems → render and OnGUI → destroys → a requested scene load → preference flush.
  void Frame(float realDeltaSeconds);

  TimeState& time() { return m_time; }
  const TimeState& time() const { return m_time; }

  // The scenes are the object runtime's; these forward to it.
  ObjectRuntime& objects() { return m_objects; }
  Scene& activeScene() { return m_objects.activeScene(); }
  Scene& persistentScene() { return m_objects.persistentScene(); }
  std::array<Scene*, 2> LoadedScenes() { return m_objects.LoadedScenes(); }
  // Unloads the open scene (OnDisable, OnDestroy) and makes `scene` the open one, awoken.
  void ReplaceActiveScene(std::unique_ptr<Scene> scene);

  Input& input() { return *m_input; }
  Scheduler& scheduler() { return *m_scheduler; }
  TweenManager& tweens() { return *m_tweens; }
  SceneManager& scenes() { return *m_scenes; }
  AssetStore& assets() { return *m_assets; }
  ComponentRegistry& registry() { return *m_registry; }
  Preferences& prefs() { return *m_prefs; }
  DeviceServices& device() { return *m_device; }
  AdLayer& ads() { return *m_ads; }
  // The sound output; null until one is installed (the mixer in a window, the recorder headless).
  AudioBackend* audio() { return m_audio.get(); }
  void SetAudio(std::unique_ptr<AudioBackend> audio);
  const WorldOptions& options() const { return m_options; }

  void SetDevice(std::unique_ptr<DeviceServices> device);
  void SetAds(std::unique_ptr<AdLayer> ads);
  void SetPrefs(std::unique_ptr<Preferences> prefs);
  void SetPhysics(PhysicsStepper* physics) { m_physics = physics; }
  void SetRenderer(FrameRenderer* renderer) { m_renderer = renderer; }
  FrameRenderer* renderer() const { return m_renderer; }
  void AddFrameSystem(FrameSystem* system);
  void RemoveFrameSystem(FrameSystem* system);
  // Systems that act on this frame's input before any Start or Update (presses on colliders, the
  // UI event system). Advanced right after the physics steps.
  void AddInputSystem(FrameSystem* system);
  void RemoveInputSystem(FrameSystem* system);

  // Whether the next frame may change what is drawn with no input arriving: tweens running,
  // animators playing, particles alive, bodies moving, a finger or button held or input not yet
  // applied, a routine waiting for the next frame, a scene load requested. A window that waits
  // while nothing changes keeps framing while this holds.
  bool IsAnimating() const;
  // Real seconds until the earliest timed routine or delayed call is due (game-time ones at the
  // current time scale): 0 when one is due, infinity when there is none.
  double SecondsUntilNextTimer() const;

  // Applies the destroys requested so far now, as the end of a frame does.
  void ApplyDestroys() { m_objects.ApplyDestroys(); }

 private:
  void RunUpdates();
  void RunGUI();

  WorldOptions m_options;
  TimeState m_time;
  ObjectRuntime m_objects;
  std::unique_ptr<Input> m_input;
  std::unique_ptr<Scheduler> m_scheduler;
  std::unique_ptr<TweenManager> m_tweens;
  std::unique_ptr<ComponentRegistry> m_registry;
  std::unique_ptr<AssetStore> m_assets;
  std::unique_ptr<SceneManager> m_scenes;
  std::unique_ptr<Preferences> m_prefs;
  std::unique_ptr<DeviceServices> m_device;
  std::unique_ptr<AdLayer> m_ads;
  std::unique_ptr<AudioBackend> m_audio;
  PhysicsStepper* m_physics = nullptr;
  FrameRenderer* m_renderer = nullptr;
  std::vector<FrameSystem*> m_frameSystems;
  std::vector<FrameSystem*> m_inputSystems;
  bool m_advancingSystems = false;
  World* m_previousCurrent = nullptr;
};
