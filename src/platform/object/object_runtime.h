#pragma once
// What the object model needs of a running game, kept by the object model itself: the open scene
// and the objects that survive scene loads, the components waiting for their Start, and the
// destroys waiting for the end of the frame. The World owns one and drives it from its frame; while
// that world is current its runtime is too. With no runtime current, Destroy acts at once, no Start
// is queued, and the scene-wide lookups find nothing.

#include <array>
#include <memory>
#include <vector>

#include "platform/object/handle.h"

class Component;
class Scene;

class ObjectRuntime {
 public:
  ObjectRuntime();  // an empty open scene and an empty persistent one, both awoken
  ~ObjectRuntime();
  ObjectRuntime(const ObjectRuntime&) = delete;
  ObjectRuntime& operator=(const ObjectRuntime&) = delete;

  // The runtime of the world whose frame is running; one at a time.
  static ObjectRuntime& Current();
  static ObjectRuntime* CurrentOrNull();
  // Becomes current, remembering the runtime that was (a world made while another one exists).
  void Install();
  // Becomes current again, at each frame of its world; what Install remembered stays.
  void MakeCurrent();
  // The runtime Install found becomes current again, whichever one is current now.
  void Uninstall();

  Scene& activeScene() { return *m_activeScene; }
  Scene& persistentScene() { return *m_persistentScene; }
  // The open scene first, then the persistent objects: the order of every scene-wide walk.
  std::array<Scene*, 2> LoadedScenes() { return {m_activeScene.get(), m_persistentScene.get()}; }
  // Unloads the open scene (OnDisable, OnDestroy) and makes `scene` the open one, awoken.
  void ReplaceActiveScene(std::unique_ptr<Scene> scene);
  // The owner's teardown, in two steps so that services the OnDestroy call-outs reach can be
  // cleared in between: unload both scenes (the open one first), then free them. Nothing may use
  // the scenes after FreeScenes.
  void UnloadScenes();
  void FreeScenes();

  // Called by the lifecycle. Both hold handles, so a component or object freed meanwhile is skipped.
  void QueueStart(Component* component);
  void RequestDestroy(HandleId id) { m_pendingDestroys.push_back(id); }
  // Start of every queued component still enabled in the hierarchy. Starts queued while these run
  // (a Start that creates objects) wait for the next call.
  void RunStarts();
  // Destroys everything requested, then what their OnDestroy requested, until nothing is left.
  void ApplyDestroys();

 private:
  std::unique_ptr<Scene> m_activeScene;
  std::unique_ptr<Scene> m_persistentScene;
  std::vector<HandleId> m_pendingDestroys;
  std::vector<HandleId> m_destroyBatch;
  std::vector<HandleId> m_startQueue;
  std::vector<HandleId> m_startBatch;
  ObjectRuntime* m_previousCurrent = nullptr;
};
