/*
 * Keeps the two loaded scenes and two queues of handles, and tracks which runtime is current
 * through one process-wide pointer. Starts and destroys are only recorded when asked for;
 * RunStarts and ApplyDestroys later swap each queue into a batch and resolve its handles one at a
 * time, so code they call can queue more without disturbing the loop. At teardown UnloadScenes has
 * to come before FreeScenes, as it dereferences both scene pointers.
 */
#include "platform/object/object_runtime.h"

#include <cassert>

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"

namespace {
ObjectRuntime* g_current = nullptr;
}  // namespace

ObjectRuntime::ObjectRuntime()
    : m_activeScene(std::make_unique<Scene>("Untitled")),
      m_persistentScene(std::make_unique<Scene>("DontDestroyOnLoad")) {
  m_activeScene->Awaken();
  m_persistentScene->Awaken();
}

ObjectRuntime::~ObjectRuntime() {
  // A runtime its owner forgot to uninstall must not stay current once freed.
  if (g_current == this) g_current = m_previousCurrent;
  // Explicit resets free the open scene first; member destruction alone would run in reverse order
  // of declaration and free the persistent one first.
  m_activeScene.reset();
  m_persistentScene.reset();
}

ObjectRuntime& ObjectRuntime::Current() {
  assert(g_current && "no object runtime is running");
  return *g_current;
}

ObjectRuntime* ObjectRuntime::CurrentOrNull() { return g_current; }

void ObjectRuntime::Install() {
  m_previousCurrent = g_current;
  g_current = this;
}

void ObjectRuntime::MakeCurrent() { g_current = this; }

void ObjectRuntime::Uninstall() { g_current = m_previousCurrent; }

void ObjectRuntime::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
  if (!scene) return;
  // The old scene is still the open one while its objects are torn down, and the new one already
  // is when it awakens.
  m_activeScene->Unload();
  m_activeScene = std::move(scene);
  m_activeScene->Awaken();
}

void ObjectRuntime::UnloadScenes() {
  m_activeScene->Unload();
  m_persistentScene->Unload();
}

void ObjectRuntime::FreeScenes() {
  m_activeScene.reset();
  m_persistentScene.reset();
}

void ObjectRuntime::QueueStart(Component* component) { m_startQueue.push_back(component->Handle()); }

void ObjectRuntime::RunStarts() {
  if (m_startQueue.empty()) return;
  m_startBatch.swap(m_startQueue);
  for (HandleId id : m_startBatch) {
    auto* c = static_cast<Component*>(HandleTable::Resolve(id));
    if (!c) continue;
    if (c->isStarted()) continue;
    if (!c->isEnabledInHierarchy()) {
      Lifecycle::Unqueue(c);  // queued again when next enabled
      continue;
    }
    // Marked before the call, so a second handle to the same component in the batch stops at the
    // isStarted check.
    Lifecycle::MarkStarted(c);
    c->Start();
  }
  m_startBatch.clear();
}

void ObjectRuntime::ApplyDestroys() {
  // OnDestroy may destroy more; each round takes what the last one asked for.
  while (!m_pendingDestroys.empty()) {
    m_destroyBatch.swap(m_pendingDestroys);
    for (HandleId id : m_destroyBatch) {
      Object* o = HandleTable::Resolve(id);
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        Lifecycle::DestroyObjectNow(go);
      else if (auto* c = dynamic_cast<Component*>(o))
        Lifecycle::DestroyComponentNow(c);
    }
    m_destroyBatch.clear();
    for (Scene* scene : LoadedScenes()) Lifecycle::FreeDestroyed(*scene);
  }
}
