/*
 * Converts between the text of a scene path and the object names in it. Parse cuts the text into
 * segments, takes off a leading template dot and then checks what is left, while Of builds the
 * text by walking up from a live object. Both sides keep the same escape rule, so a path that Of
 * writes from non-empty names parses back to those names.
 */
#include "platform/scene/scene_path.h"

#include "platform/object/game_object.h"
#include "platform/object/transform.h"

bool ScenePath::Parse(std::string_view text, ScenePath& out, std::string& error) {
  // A failed parse may leave this partly filled, so use it only when the result is true.
  out = ScenePath{};
  if (text.empty()) {
    error = "the path is empty";
    return false;
  }
  std::vector<std::string> names;
  // Runs parallel to names; both must grow and shrink together.
  std::vector<bool> plainDot;  // the segment is an unescaped "."
  std::string current;
  bool escapedInSegment = false;
  size_t i = 0;
  if (text.front() == '/') i = 1;  // an explicit scene root
  auto endSegment = [&] {
    plainDot.push_back(!escapedInSegment && current == ".");
    names.push_back(std::move(current));
    current.clear();
    escapedInSegment = false;
  };
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      if (i + 1 == text.size()) {
        error = "the path ends in a lone backslash";
        return false;
      }
      current += text[++i];
      escapedInSegment = true;
    } else if (c == '/') {
      endSegment();
    } else if (c == '#') {
      out.hasComponentType = true;
      out.componentType = std::string(text.substr(i + 1));
      if (out.componentType.empty() || out.componentType.find_first_of("#/\\") != std::string::npos) {
        error = "expected one component type name after '#'";
        return false;
      }
      break;
    } else {
      current += c;
    }
  }
  // Runs even when nothing was collected, so "A/" and "#Type" give an empty name, which is refused
  // below.
  endSegment();

  if (text.front() != '/' && !names.empty() && plainDot[0]) {
    out.fromTemplateRoot = true;
    names.erase(names.begin());
    plainDot.erase(plainDot.begin());  // "." and ".#Type" leave no names: the template root itself
  }
  for (size_t k = 0; k < names.size(); ++k) {
    if (plainDot[k]) {
      error = "'.' may only begin a path (escape a name \".\" as \"\\.\")";
      return false;
    }
    if (names[k].empty()) {
      error = "the path has an empty object name";
      return false;
    }
  }
  if (names.empty() && !out.fromTemplateRoot) {
    error = "the path names no object";
    return false;
  }
  out.names = std::move(names);
  return true;
}

std::string ScenePath::EscapeName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == '/' || c == '#' || c == '\\') out += '\\';
    out += c;
  }
  if (out == ".") out = "\\.";
  return out;
}

std::string ScenePath::Of(const GameObject* object) {
  if (!object) return {};
  std::string path = EscapeName(object->name);
  // Prepends one parent at a time: "Plate", "Table/Plate", "Kitchen/Table/Plate".
  for (const Transform* t = object->transform()->parent(); t; t = t->parent())
    path = EscapeName(t->gameObject()->name) + "/" + path;
  return path;
}
