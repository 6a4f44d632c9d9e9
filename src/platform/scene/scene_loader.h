#pragma once
// Builds a Scene from a scene file. A scene is opened whole or not at all: any error gives no
// scene and the full list of problems, one line each, "FILE: /json/pointer: expected ..., found ...".
//
// File shape (JSON, comments allowed):
//   { "name": "Kitchen",                        optional; else the catalogue name or the file's stem
//     "include": ["scenes/templates/a.json"],   optional; each file's root object becomes a root here,
//                                               before the objects below
//     "objects": [ OBJECT, ... ] }              the root objects, in sibling order
//   OBJECT: { "name": "Table", "tag": "Ground", "layer": "InteractableObject", "active": false,
//             "position": [x, y(, z)], "rotation": degrees, "scale": s | [x, y(, z)],
//             "components": [ { "type": "ClassName", "enabled": true, "<field>": value, ... } ],
//             "children": [ OBJECT, ... ] }     only "name" is required; position, rotation and
//                                               scale are local (a number scales x, y and z alike;
//                                               [x, y] keeps z at 1); tags and layers come from project.json
//   or an include: { "include": "scenes/templates/shell/settings_panel.json", "name": "Settings",
//             "position": [...], ... }          inserts that file's one root object (and its subtree)
//                                               here; name, tag, layer, active, position, rotation and
//                                               scale given next to "include" override the root's own.
//             "inside": { "A/B": {...}, "A#Type": {...} } changes object keys or component fields of
//                                               objects the include brought in (include_target.h).
//             A template with several top-level objects (the room template) is spliced in among the
//             scene's roots, at a scene's top level only, with nothing beside "include" but "inside".
// Field values follow the field's kind: bool, int (a JSON integer), float (any number), string,
// enum (the value's name), [x, y] / [x, y(, z)], colours ([r, g, b(, a)] from 0 to 1 or "#RRGGBB(AA)"),
// arrays for lists, asset paths relative to the assets folder (null or "" for none), and references.
//
// Paths: include paths, like asset paths, are relative to the assets folder and may not leave it.
// A reference is a path of object names from the scene root, "Kitchen/Table/Plate/Point 2", with
// an optional "#ComponentType" ("Kitchen/Table#BoxCollider2D"); without one, a component field
// takes the first component of the object whose type fits it. Inside an included file, a path that
// begins with "./" starts at that inclusion's root object ("." is the root itself), so a template
// included twice points into its own copy each time; other paths start at the scene root. A '/',
// '#' or '\' in a name is escaped with a backslash. null is "no reference".
//
// Loading runs in two passes: every object and component is built and every plain field set, then
// references are resolved, so a reference may point anywhere in the file. Nothing of the scene's
// lifecycle runs here: the caller awakens the scene.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AssetStore;
class ComponentRegistry;
class ProjectSettings;
class Scene;

struct SceneLoadResult {
  std::unique_ptr<Scene> scene;     // null when there was any error
  std::vector<std::string> errors;  // every problem, in file order, each reported once
};

class SceneLoader {
 public:
  SceneLoader(const ComponentRegistry& registry, AssetStore& assets, const ProjectSettings& settings)
      : m_registry(registry), m_assets(assets), m_settings(settings) {}

  // fullPath: where to read the file; file: how errors name it (the assets-relative path for
  // content). sceneName empty: the file's "name", else its stem.
  SceneLoadResult LoadFile(const std::string& fullPath, const std::string& file, const std::string& sceneName = {},
                           int buildIndex = -1);
  SceneLoadResult LoadString(std::string_view json, const std::string& file, const std::string& sceneName = {},
                             int buildIndex = -1);
  // Checks a file meant for inclusion (assets-relative) the way an include inserts it: its one
  // root object becomes the scene's root, and "./" paths start there.
  SceneLoadResult LoadTemplate(const std::string& assetsRelativePath);

 private:
  const ComponentRegistry& m_registry;
  AssetStore& m_assets;
  const ProjectSettings& m_settings;
};
