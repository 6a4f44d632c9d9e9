#pragma once
// The lifecycle rules in one place: who gets Awake, OnEnable, OnDisable and OnDestroy when an object
// is activated, deactivated, reparented, or destroyed. Everything else asks Lifecycle.

#include <cstdint>
#include <vector>

class Component;
class GameObject;
class Scene;

class Lifecycle {
 public:
  // Awake then OnEnable per component, object by object in hierarchy order, skipping inactive subtrees.
  static void ActivateTree(GameObject* root);
  // OnDisable of every component of the subtree that is enabled in the hierarchy.
  static void DeactivateTree(GameObject* root);
  static void EnableComponent(Component* c);
  static void DisableComponent(Component* c);
  // Destroys now: OnDisable, then OnDestroy of every awoken component in the subtree, then frees it.
  static void DestroyObjectNow(GameObject* root);
  static void DestroyComponentNow(Component* c);
  // Frees the objects of `scene` that DestroyObjectNow took out of the hierarchy.
  static void FreeDestroyed(Scene& scene);
  static void RequestDestroy(GameObject* object);
  static void RequestDestroy(Component* component);
  static bool IsLive(const GameObject* object);
  // The object runtime's and the frame loop's bookkeeping of Start and Update.
  static void Unqueue(Component* c);
  static void MarkStarted(Component* c);
  static bool StampUpdate(Component* c, uint64_t frame);  // false if already updated this frame

 private:
  static void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);
};

// Queue destruction with the current object runtime, for the end of its world's frame; at once
// when none is current (no world exists) or the object's scene is not live.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Moves a root object, with its children, to the current runtime's objects that survive scene
// loads; does nothing when no runtime is current.
void DontDestroyOnLoad(GameObject* object);
