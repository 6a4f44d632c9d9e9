#pragma once
// What an entry of an include's "inside" names: an object that the include brought in, and
// optionally one of its components.
//
//   "inside": { "Panel/Card/Home Button": { "active": false },         object keys of that object
//               "Panel#SettingScript": { "playButton": "Canvas/Play" }, fields of its SettingScript
//               ".#Linker": { "object": "Shared" } }                    a component of the root itself
//
// The key is written as references are ("A/B", "A/B#Type", names escaped with a backslash), but
// it always starts at the include: below its root object for a template with one root ("." or
// "./" being that root), among its top-level objects for a template with several (which have no
// single root, so "." names nothing there). A key that begins with '/' is refused: an include
// reaches only into what it brought in.

#include <string>
#include <string_view>
#include <vector>

class Transform;

struct IncludeTarget {
  Transform* object = nullptr;  // null when the key names nothing; `why` then says what was wrong
  bool hasComponentType = false;
  std::string componentType;  // after '#'
  std::string objectPath;     // the key without its "#Type", for messages
  std::string why;
};

// tops: the include's top-level objects, in order (one for a template with one root).
IncludeTarget FindIncludeTarget(const std::vector<Transform*>& tops, std::string_view key);
