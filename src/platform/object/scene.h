#pragma once
// An open scene: owns its objects (in creation order) and lists its root objects in sibling order.
// A scene is "live" once awoken: from then on objects and components added to it run their
// lifecycle at once. While it is being built (loaded from a file) nothing runs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class Transform;

class Scene {
 public:
  explicit Scene(std::string name, int buildIndex = -1);
  ~Scene();  // unloads: OnDisable and OnDestroy of every component if live
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return m_name; }
  int buildIndex() const { return m_buildIndex; }
  const std::string& path() const { return m_path; }  // the file it was loaded from, if any
  void SetPath(std::string path) { m_path = std::move(path); }

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  const std::vector<Transform*>& rootTransforms() const { return m_roots; }
  size_t objectCount() const { return m_objects.size(); }
  // Creation order: the tie-break of deterministic orders elsewhere.
  const std::vector<std::unique_ptr<GameObject>>& objectsInCreationOrder() const { return m_objects; }

  bool isLive() const { return m_live; }
  // Awake and OnEnable of every active component, in hierarchy order; the scene turns live.
  void Awaken();
  // Destroys every object now (OnDisable, OnDestroy); the scene is empty and no longer live.
  void Unload();

  // Moves an object (a root of this scene) and its subtree to another scene's roots.
  void MoveRootTo(GameObject* root, Scene& destination);

  // Works out again, when the hierarchy changed since the last time, which objects and subtrees
  // have a component that may need Update or OnGUI (Transform::calloutFlags), so that the frame's
  // walks pass over the rest. While Transform::structureChanges() still equals
  // calloutsCountedAt(), the flags are exact.
  void RefreshCallouts();
  uint64_t calloutsCountedAt() const { return m_calloutsCountedAt; }
  // Whether any object of the scene, active or not, has a component that may need them.
  bool mayNeedUpdate() const { return m_mayNeedUpdate; }
  bool mayNeedGUI() const { return m_mayNeedGUI; }

 private:
  friend class Lifecycle;
  friend class Transform;
  // The own bits (Transform::kOwnUpdate, kOwnGUI) of `t`'s subtree, setting its flags and those below.
  static uint8_t CountCallouts(Transform* t);

  std::string m_name;
  std::string m_path;
  int m_buildIndex;
  bool m_live = false;
  bool m_hasDying = false;
  std::vector<std::unique_ptr<GameObject>> m_objects;
  std::vector<Transform*> m_roots;
  uint64_t m_calloutsCountedAt = ~0ull;
  bool m_mayNeedUpdate = true;
  bool m_mayNeedGUI = true;
};
