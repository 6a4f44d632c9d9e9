#pragma once
// Scene objects by path for tests and input scripts: "Kitchen/Table/Cup" names an object from a root
// of its scene, inactive objects included (an `expect ... active false` must still find it). Paths
// are written as in scene files (scene/scene_path.h): '/', '#' and '\' inside a name are escaped
// with a backslash; a "#Type" suffix is allowed and ignored.

#include <string>
#include <string_view>

class GameObject;
class World;

// Looks in the open scene, then among the objects that survive scene loads. A bare name (no '/')
// that names no root is searched depth first, children in sibling order. Nullptr when absent.
GameObject* FindObjectByPath(World& world, std::string_view path);

// The path of `object` from its root, names escaped.
std::string ObjectPathOf(const GameObject& object);
