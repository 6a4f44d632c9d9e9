#pragma once
// The second pass of scene loading: points a reference field at the object, transform or component
// its path names, once every object of the scene exists. Path rules: scene_loader.h.

#include <string>
#include <vector>

#include "platform/data/field.h"

class ComponentRegistry;
class GameObject;
class Scene;
class Transform;

// The type names of `go`'s components, "SpriteRenderer, BoxCollider2D", for messages that say what
// an object has where a component was looked for.
std::string ComponentList(const GameObject* go);

class ReferenceResolver {
 public:
  ReferenceResolver(const ComponentRegistry& registry, const Scene& scene, std::vector<std::string>& errors)
      : m_registry(registry), m_scene(scene), m_errors(errors) {}

  // `field` is an ObjectRef; `path` as written at `pointer` in `file`. templateRoot: the root object
  // of the inclusion the path is written in, where "./" starts; null in the scene's own file.
  // On failure the field stays empty and one error line is added.
  void Resolve(const FieldRef& field, const std::string& path, const std::string& file, const std::string& pointer,
               Transform* templateRoot);

 private:
  void Fail(const std::string& file, const std::string& pointer, const std::string& expected, const std::string& found);

  const ComponentRegistry& m_registry;
  const Scene& m_scene;
  std::vector<std::string>& m_errors;
};
