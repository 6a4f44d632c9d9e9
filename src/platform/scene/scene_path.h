#pragma once
// A reference to an object (and optionally one of its components) as scene files write it:
// "Kitchen/Table/Plate/Point 2" from the scene root, "Kitchen/Table/Plate#BoxCollider2D" for a
// component, "./Button" or "." from the root object of the template the reference is written in.
// A '/', '#' or '\' inside a name is escaped with a backslash: "Plate\/Cup" names "Plate/Cup".

#include <string>
#include <string_view>
#include <vector>

class GameObject;

struct ScenePath {
  bool fromTemplateRoot = false;   // began with "." ("./A/B", or "." for the template root itself)
  std::vector<std::string> names;  // unescaped, outermost first
  bool hasComponentType = false;
  std::string componentType;       // after '#'

  // False with the reason in `error` for an empty path, an empty name, a misplaced '.', a backslash
  // at the end or an empty or second '#'. A leading '/' is allowed and means the scene root.
  static bool Parse(std::string_view text, ScenePath& out, std::string& error);
  static std::string EscapeName(std::string_view name);
  // The path of an object from its scene root, names escaped.
  static std::string Of(const GameObject* object);
};
