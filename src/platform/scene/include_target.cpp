/*
 * Finds the object that a key names among those an include brought in, by walking down one name at
 * a time. ScenePath splits the key, and each name is matched against the children of the object
 * before it. On failure the object stays null and `why` holds the reason.
 */
#include "platform/scene/include_target.h"

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/scene/scene_path.h"

namespace {

// The first of equal names wins, in sibling order, as references resolve.
Transform* Named(const std::vector<Transform*>& list, const std::string& name) {
  for (Transform* t : list)
    if (t->gameObject()->name == name) return t;
  return nullptr;
}

}  // namespace

IncludeTarget FindIncludeTarget(const std::vector<Transform*>& tops, std::string_view key) {
  IncludeTarget target;
  size_t hash = std::string_view::npos;  // the first '#' that no backslash escapes
  // For "A\#1#Door" the backslash skips the first '#', so objectPath is "A\#1", backslash kept.
  // Without a '#', npos takes the whole key.
  for (size_t i = 0; i < key.size() && hash == std::string_view::npos; ++i) {
    if (key[i] == '\\')
      ++i;
    else if (key[i] == '#')
      hash = i;
  }
  target.objectPath = std::string(key.substr(0, hash));

  if (key.empty() || tops.empty()) {
    target.why = "no such object";
    return target;
  }
  if (key.front() == '/') {
    target.why = "the path starts at the include, not at the scene root";
    return target;
  }
  ScenePath path;
  if (!ScenePath::Parse(key, path, target.why)) return target;
  target.hasComponentType = path.hasComponentType;
  target.componentType = path.componentType;

  const bool oneRoot = tops.size() == 1;
  if (path.names.empty()) {  // "." or ".#Type"
    if (oneRoot)
      target.object = tops.front();
    else
      target.why = "the template has several top-level objects, so \".\" names none of them";
    return target;
  }
  Transform* at = nullptr;
  for (const std::string& name : path.names) {
    // The first name is looked up below a lone root, or among the tops when there are several;
    // later names go below the last match.
    at = Named(at ? at->children() : oneRoot ? tops.front()->children() : tops, name);
    if (!at) {
      target.why = "no such object";
      return target;
    }
  }
  target.object = at;
  return target;
}
