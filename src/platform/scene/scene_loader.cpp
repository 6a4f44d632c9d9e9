/*
 * Builds a scene from JSON in two passes: first the objects and components, with includes expanded
 * where they stand, then the references between them, once the whole tree exists. SceneBuild
 * carries the state of one load: m_reader fills component fields and leaves reference paths in
 * m_refs, tagged with the context of the file they were written in, and ResolveReferences works
 * that list off at the end. Since building an include points the reader at another file, Use must
 * be called again before reading on in the outer one. Problems are collected rather than thrown,
 * and Finish hands out the scene only when there are none.
 */
#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_store.h"
#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/scene/field_value_reader.h"
#include "platform/scene/include_target.h"
#include "platform/scene/json_source.h"
#include "platform/scene/project_settings.h"
#include "platform/scene/reference_resolver.h"

using nlohmann::json;

namespace {

// One file as it is being read: the name errors use, and for an included file the root object of
// this inclusion, where its "./" paths start.
struct FileContext {
  std::string file;
  // Stays null for the scene's own file and for an include that brought in several top-level
  // objects, so a "./" path written there is reported by the resolver.
  Transform* templateRoot = nullptr;
};

// The key lists serve twice: CheckKeys refuses what is not in them and prints them in this order
// in its message, so a new key must be added here as well as read below.
const std::vector<std::string_view> kSceneKeys = {"name", "include", "objects"};
// "include" is listed for the message only: BuildObject sends an entry that has it down the
// include path before checking against this list.
const std::vector<std::string_view> kObjectKeys = {"name",  "tag",        "layer",   "active",  "position",
                                                   "rotation", "scale", "components", "children", "include"};
// No "components" or "children": an entry that includes a template adds those through "inside",
// with "addComponents" and "addChildren".
const std::vector<std::string_view> kIncludeKeys = {"include", "name",     "tag",   "layer", "active",
                                                    "position", "rotation", "scale", "inside"};
// What an include may change of an object inside the template ("inside": { "A/B": {...} }); its
// components' fields are changed by entries that name the component ("A/B#Type"). A room may also
// give a template's object components and children of its own ("addComponents", "addChildren"):
// the camera every room shares, say, carrying one room's spawner. What the template built stays;
// a component it should not run is switched off by its "enabled" field.
const std::vector<std::string_view> kInsideKeys = {"tag",      "layer", "active",        "position",
                                                   "rotation", "scale", "addComponents", "addChildren"};
// A scene expands its includes into at most this many objects: templates that each include the
// next twice double at every level, and would fill the memory long before they end. The largest
// room holds a few hundred.
constexpr size_t kMaxObjects = 50000;
// Includes nested deeper than this are refused; content nests a handful.
constexpr size_t kMaxIncludeDepth = 32;

// The keys next to "include" that change its root object, which only a template with one root has.
const std::vector<std::string_view> kRootKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale"};

std::string JoinKeys(const std::vector<std::string_view>& keys) {
  std::string out;
  for (std::string_view k : keys) {
    if (!out.empty()) out += ", ";
    out += k;
  }
  return out;
}

// Cuts at the first dot after the last slash, so "scenes/room.v2.json" gives "room". A name that
// starts with its dot is kept whole, as cutting there would leave nothing.
std::string StemOf(const std::string& file) {
  const size_t slash = file.find_last_of('/');
  std::string stem = slash == std::string::npos ? file : file.substr(slash + 1);
  const size_t dot = stem.find('.');
  return dot == std::string::npos || dot == 0 ? stem : stem.substr(0, dot);
}

// Lists a component's fields by letting its Fields method visit this object, so JSON keys can be
// matched to them by name. Find returns a pointer into the vector, which holds only until another
// field is visited.
class FieldCollector : public FieldVisitor {
 public:
  std::vector<std::pair<const char*, FieldRef>> fields;
  void Visit(const char* name, const FieldRef& field) override { fields.emplace_back(name, field); }
  const FieldRef* Find(std::string_view name) const {
    for (const auto& f : fields)
      if (name == f.first) return &f.second;
    return nullptr;
  }
  std::string Names() const {
    std::string out;
    for (const auto& f : fields) {
      if (!out.empty()) out += ", ";
      out += f.first;
    }
    return out;
  }
};

// The reference slots a field holds: itself, or its elements' for a list (of lists).
void CollectRefSlots(const FieldRef& field, std::set<const void*>& out) {
  // Slots are known by address, the same field.ptr a pending reference carries. A list of three
  // references gives three addresses; a field of another kind gives none.
  if (field.kind == FieldKind::ObjectRef) {
    out.insert(field.ptr);
  } else if (field.kind == FieldKind::List) {
    const size_t n = field.list->size(field.ptr);
    for (size_t i = 0; i < n; ++i) CollectRefSlots(field.list->element(field.ptr, i), out);
  }
}

class SceneBuild {
 public:
  SceneBuild(const ComponentRegistry& registry, AssetStore& assets, const ProjectSettings& settings,
             std::vector<std::string>& errors)
      : m_registry(registry), m_assets(assets), m_settings(settings), m_errors(errors),
        m_reader(assets, errors, m_refs) {}

  std::unique_ptr<Scene> BuildScene(const json& root, const std::string& file, const std::string& sceneName,
                                    int buildIndex);
  std::unique_ptr<Scene> BuildTemplateScene(const std::string& path);

 private:
  // Called once per inclusion, not once per file: a template included twice needs two contexts, as
  // its "./" paths start at a different root each time. The index is what pending references keep.
  size_t NewContext(std::string file) {
    m_contexts.push_back({std::move(file), nullptr});
    return m_contexts.size() - 1;
  }
  // Sets the file name and context that the reader attaches to what it reads next. A nested build
  // leaves it pointing at the inner file, which is why the methods that read call this on entry.
  void Use(size_t ctx) { m_reader.SetSource(&m_contexts[ctx].file, ctx); }
  // Only records the problem; the caller decides whether to skip the entry or go on, so one run
  // can report many mistakes.
  void Fail(size_t ctx, const std::string& pointer, std::string_view expected, std::string_view found) {
    m_errors.push_back(JsonSource::Error(m_contexts[ctx].file, pointer, expected, found));
  }
  void Fail(size_t ctx, const std::string& pointer, std::string_view expected, const json* found) {
    Fail(ctx, pointer, expected, JsonSource::Describe(found));
  }
  void CheckKeys(const json& entry, const std::string& pointer, const std::vector<std::string_view>& keys,
                 std::string_view what, size_t ctx);

  GameObject* BuildObject(const json& entry, const std::string& pointer, Transform* parent, size_t ctx);
  // Builds the template's top-level objects under `parent` and applies the overrides; returns the
  // root of a template with one, else null.
  GameObject* BuildInclude(const json& pathValue, const std::string& pathPointer, const json* overrides,
                           const std::string& overridesPointer, Transform* parent, size_t ctx);
  void ApplyObjectKeys(const json& entry, const std::string& pointer, GameObject* go, size_t ctx);
  // Object keys and component fields of objects an include brought in, by path from the include.
  void ApplyInsideOverrides(const json& inside, const std::string& pointer, const std::vector<Transform*>& tops,
                            size_t ctx);
  void ApplyFieldOverrides(const json& fields, const std::string& pointer, const IncludeTarget& target, size_t ctx);
  // Forgets the references still to resolve into `field`: a value written over the template's own
  // replaces it whole (and a list's old elements may be gone).
  void DropPendingRefs(const FieldRef& field);
  void BuildComponents(const json& list, const std::string& pointer, GameObject* go, size_t ctx);
  // An included file, parsed once per load; null when unreadable or malformed (`missing` tells which).
  const json* Document(const std::string& path, bool& missing);
  void ResolveReferences();

  const ComponentRegistry& m_registry;
  AssetStore& m_assets;
  const ProjectSettings& m_settings;
  std::vector<std::string>& m_errors;
  std::unique_ptr<Scene> m_scene;
  std::deque<FileContext> m_contexts;  // a deque: readers keep pointers to the file names
  // Keeps the parsed files until the build ends, since pending references still read their path
  // text from the JSON in ResolveReferences. A null entry is a file whose error has already been
  // reported.
  std::map<std::string, std::unique_ptr<json>> m_documents;
  std::set<std::string> m_missingDocuments;
  std::vector<std::string> m_includeStack;  // for cycles: the files being expanded, outermost first
  // Entries that only include a template count too, so the total can be higher than the number of
  // objects built.
  size_t m_objectEntries = 0;               // object entries read so far, includes expanded
  bool m_tooManyObjects = false;
  // Declared before m_reader, which is given a reference to it: members are built in declaration
  // order and destroyed in reverse, so the list outlives its user.
  std::vector<FieldValueReader::PendingRef> m_refs;
  FieldValueReader m_reader;
};

// Reports unknown keys only. Missing or badly typed ones are left to the code that reads them.
void SceneBuild::CheckKeys(const json& entry, const std::string& pointer, const std::vector<std::string_view>& keys,
                           std::string_view what, size_t ctx) {
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (std::find(keys.begin(), keys.end(), it.key()) != keys.end()) continue;
    Fail(ctx, JsonSource::Child(pointer, it.key()), std::string(what) + " (" + JoinKeys(keys) + ")",
         "the key " + JsonSource::Quote(it.key()));
  }
}

// The name given by the caller wins over the file's "name", which wins over the file's stem; a
// "name" that is not a string is reported in either case. Apart from a root that is no object,
// errors do not stop the build, and the scene is returned with them for Finish to judge.
std::unique_ptr<Scene> SceneBuild::BuildScene(const json& root, const std::string& file, const std::string& sceneName,
                                              int buildIndex) {
  const size_t ctx = NewContext(file);
  Use(ctx);
  if (!root.is_object()) {
    Fail(ctx, "", "a scene: { \"name\": ..., \"objects\": [...] }", &root);
    return nullptr;
  }
  CheckKeys(root, "", kSceneKeys, "a scene key", ctx);
  std::string name = sceneName;
  if (auto it = root.find("name"); it != root.end()) {
    if (!it->is_string())
      Fail(ctx, "/name", "a string", &*it);
    else if (name.empty())
      name = it->get<std::string>();
  }
  if (name.empty()) name = StemOf(file);
  m_scene = std::make_unique<Scene>(name, buildIndex);
  // With the scene's own file at the bottom of the stack, a template that includes the scene again
  // is caught as a cycle.
  m_includeStack.push_back(file);

  // Includes are expanded before the file's own objects and so come first among the roots. Where a
  // root name occurs twice, a path finds the included object, as the resolver takes the first
  // match.
  if (auto it = root.find("include"); it != root.end()) {
    if (!it->is_array()) {
      Fail(ctx, "/include", "an array of included file paths", &*it);
    } else {
      for (size_t i = 0; i < it->size(); ++i) BuildInclude((*it)[i], JsonSource::Child("/include", i), nullptr, "", nullptr, ctx);
    }
  }
  auto objects = root.find("objects");
  // Required even when "include" already brings in objects; a scene with none of its own writes an
  // empty array.
  if (objects == root.end() || !objects->is_array()) {
    Fail(ctx, "/objects", "an array of objects", objects == root.end() ? nullptr : &*objects);
  } else {
    for (size_t i = 0; i < objects->size(); ++i) BuildObject((*objects)[i], JsonSource::Child("/objects", i), nullptr, ctx);
  }
  m_includeStack.pop_back();
  ResolveReferences();
  return std::move(m_scene);
}

// Wraps the path in a JSON string so that a template opened alone goes through the same checks and
// expansion as one included in a scene. The include stack is still empty here; BuildInclude pushes
// the template itself.
std::unique_ptr<Scene> SceneBuild::BuildTemplateScene(const std::string& path) {
  const size_t ctx = NewContext(path);
  m_scene = std::make_unique<Scene>(StemOf(path));
  const json pathValue = path;
  BuildInclude(pathValue, "", nullptr, "", nullptr, ctx);
  ResolveReferences();
  return std::move(m_scene);
}

// Null has two meanings. With `missing` set, the caller reports the error, so that each include of
// the absent file is named at its own place. Without it, the error is already in the list, and the
// cached null keeps a second include from adding it again.
const json* SceneBuild::Document(const std::string& path, bool& missing) {
  missing = false;
  if (m_missingDocuments.count(path)) {
    missing = true;
    return nullptr;
  }
  if (auto it = m_documents.find(path); it != m_documents.end()) return it->second.get();
  std::string text;
  if (std::string why = m_assets.CheckFile(path); !why.empty()) {
    m_errors.push_back(JsonSource::Error(path, "", "a regular file inside the assets folder", why));
    m_documents[path] = nullptr;
    return nullptr;
  }
  if (!AssetFile::Read(m_assets.FullPath(path), text)) {
    m_missingDocuments.insert(path);
    missing = true;
    return nullptr;
  }
  auto doc = std::make_unique<json>();
  if (!JsonSource::Parse(text, path, *doc, m_errors)) doc.reset();
  return (m_documents[path] = std::move(doc)).get();
}

// Checks the path, the nesting and the file's shape, builds its objects, then applies the
// overrides on top. ctx is the including file, which path and override errors are charged to;
// `inner` is the included one. Null does not always mean failure, as a template with several
// top-level objects has no single root to return.
GameObject* SceneBuild::BuildInclude(const json& pathValue, const std::string& pathPointer, const json* overrides,
                                     const std::string& overridesPointer, Transform* parent, size_t ctx) {
  Use(ctx);
  const std::string expected = "a .json file path relative to the assets folder";
  if (!pathValue.is_string()) {
    Fail(ctx, pathPointer, expected, &pathValue);
    return nullptr;
  }
  const std::string path = pathValue.get<std::string>();
  // Six characters is the shortest name that has something before ".json", such as "a.json". The
  // ending is compared by exact case.
  if (std::string why = AssetStore::CheckRelativePath(path); !why.empty() || path.size() < 6 ||
                                                            path.compare(path.size() - 5, 5, ".json") != 0) {
    Fail(ctx, pathPointer, expected, JsonSource::Describe(pathValue) + (why.empty() ? "" : " (" + why + ")"));
    return nullptr;
  }
  // Paths are compared as written. With a.json, b.json and c.json on the stack, an include of
  // b.json reports "b.json -> c.json -> b.json"; a.json is left out because it is not part of the
  // loop.
  if (std::find(m_includeStack.begin(), m_includeStack.end(), path) != m_includeStack.end()) {
    std::string cycle;
    for (auto it = std::find(m_includeStack.begin(), m_includeStack.end(), path); it != m_includeStack.end(); ++it)
      cycle += *it + " -> ";
    Fail(ctx, pathPointer, "an include that does not lead back to a file being included", "the cycle " + cycle + path);
    return nullptr;
  }
  // The scene's own file takes one place on the stack, so a scene can nest 31 includes, while a
  // template loaded by itself can be 32 files deep, itself included.
  if (m_includeStack.size() >= kMaxIncludeDepth) {
    Fail(ctx, pathPointer, "includes nested at most " + std::to_string(kMaxIncludeDepth) + " deep",
         JsonSource::Describe(pathValue) + " (included from " + m_includeStack.back() + ", " +
             std::to_string(m_includeStack.size()) + " files deep)");
    return nullptr;
  }
  bool missing = false;
  const json* doc = Document(path, missing);
  if (missing) {
    Fail(ctx, pathPointer, "an existing file under the assets folder",
         JsonSource::Describe(pathValue) + " (no file at " + m_assets.FullPath(path) + ")");
    return nullptr;
  }
  if (!doc) return nullptr;  // malformed: the parse error names the file

  const size_t inner = NewContext(path);
  Use(inner);
  if (!doc->is_object()) {
    Fail(inner, "", "an included file: { \"objects\": [ {...}, ... ] }", doc);
    return nullptr;
  }
  // An "include" list at the top of the file is for scene files only. An included file brings in
  // others through entries of its "objects".
  CheckKeys(*doc, "", {"name", "objects"}, "a key of an included file", inner);
  auto objects = doc->find("objects");
  if (objects == doc->end() || !objects->is_array() || objects->empty()) {
    Fail(inner, "/objects", "an array of the included file's top-level objects (one, or several for a scene's top level)",
         objects == doc->end() ? "none"
         : objects->is_array() ? "an empty array"
                               : JsonSource::Describe(&*objects));
    return nullptr;
  }
  // Several top-level objects are spliced in among the scene's roots, where the paths written in
  // them (scene-root paths) mean what they say; under a parent they would not.
  if (objects->size() > 1 && parent) {
    Fail(ctx, pathPointer, "an include of a template with one root object here (one with several top-level objects goes at a scene's top level)",
         JsonSource::Describe(pathValue) + " (" + std::to_string(objects->size()) + " top-level objects)");
    return nullptr;
  }
  const std::vector<Transform*>& siblings = parent ? parent->children() : m_scene->rootTransforms();
  // Marks where the new siblings begin, as new objects are appended. With three roots already
  // there and two spliced in, first is 3 and tops takes the entries at 3 and 4.
  const size_t first = siblings.size();
  m_includeStack.push_back(path);
  for (size_t i = 0; i < objects->size(); ++i) BuildObject((*objects)[i], JsonSource::Child("/objects", i), parent, inner);
  m_includeStack.pop_back();
  // What this include brought in: a one-object template whose object is itself an include of a
  // template with several counts as several.
  const std::vector<Transform*> tops(siblings.begin() + static_cast<std::ptrdiff_t>(first), siblings.end());
  // Nothing was built, which the failing entries have already reported, so the overrides are
  // skipped rather than adding errors that follow from it.
  if (tops.empty()) return nullptr;
  GameObject* root = tops.size() == 1 ? tops.front()->gameObject() : nullptr;
  // Set only after the objects are built, which is early enough because "./" paths are not
  // followed before ResolveReferences. If the single object came from a nested include, both
  // contexts share it as their root.
  if (root) m_contexts[inner].templateRoot = root->transform();

  Use(ctx);
  if (overrides) {
    if (!root) {
      // Each root key is reported on its own, at its own place; "inside" is still applied further
      // down.
      for (std::string_view key : kRootKeys)
        if (overrides->contains(std::string(key)))
          Fail(ctx, JsonSource::Child(overridesPointer, key),
               "only \"inside\" next to an include of a template with several top-level objects (it has no root to change)",
               "the key " + JsonSource::Quote(key));
    } else {
      // Handled here because ApplyObjectKeys does not read "name". References are resolved later,
      // so paths from the scene root must use the new name, while "./" paths do not depend on it.
      if (auto it = overrides->find("name"); it != overrides->end()) {
        if (!it->is_string() || it->get_ref<const std::string&>().empty())
          Fail(ctx, JsonSource::Child(overridesPointer, "name"), "a non-empty object name", &*it);
        else
          root->name = it->get<std::string>();
      }
      // The template's own values are already in place, so whatever is written now replaces them,
      // and keys that are absent leave them alone.
      ApplyObjectKeys(*overrides, overridesPointer, root, ctx);
    }
    if (auto it = overrides->find("inside"); it != overrides->end())
      ApplyInsideOverrides(*it, JsonSource::Child(overridesPointer, "inside"), tops, ctx);
  }
  return root;
}

// Each entry stands alone: a bad one is reported and the next is still applied. The keys come in
// sorted order, not file order, because nlohmann's json keeps objects in a std::map, so "A" is
// handled before "A/B".
void SceneBuild::ApplyInsideOverrides(const json& inside, const std::string& pointer, const std::vector<Transform*>& tops,
                                      size_t ctx) {
  if (!inside.is_object()) {
    Fail(ctx, pointer, "an object of paths inside the template: { \"A/B\": { \"active\": false } }", &inside);
    return;
  }
  for (auto it = inside.begin(); it != inside.end(); ++it) {
    const std::string at = JsonSource::Child(pointer, it.key());
    const IncludeTarget target = FindIncludeTarget(tops, it.key());
    if (!target.object) {
      Fail(ctx, at, "the path of an object inside the included template", JsonSource::Quote(it.key()) + " (" + target.why + ")");
      continue;
    }
    // The value's meaning depends on its key: for "A/B#Type" it holds fields of that component,
    // for "A/B" it holds object keys and additions.
    if (target.hasComponentType) {
      ApplyFieldOverrides(*it, at, target, ctx);
      continue;
    }
    if (!it->is_object()) {
      Fail(ctx, at, "an object of object keys", &*it);
      continue;
    }
    CheckKeys(*it, at, kInsideKeys, "a key of an object inside a template", ctx);
    GameObject* go = target.object->gameObject();
    ApplyObjectKeys(*it, at, go, ctx);
    // Built as the including file's own objects: its errors name it, and its paths resolve from it.
    if (auto added = it->find("addComponents"); added != it->end())
      BuildComponents(*added, JsonSource::Child(at, "addComponents"), go, ctx);
    // Added children go behind those the template built, and each may itself be an include.
    if (auto added = it->find("addChildren"); added != it->end()) {
      const std::string childrenAt = JsonSource::Child(at, "addChildren");
      if (!added->is_array()) {
        Fail(ctx, childrenAt, "an array of objects", &*added);
        continue;
      }
      for (size_t i = 0; i < added->size(); ++i)
        BuildObject((*added)[i], JsonSource::Child(childrenAt, i), go->transform(), ctx);
    }
  }
}

// Changes only the fields that are named; the others keep what the template gave them. If several
// components match the type, the first in the object's order is the one changed.
void SceneBuild::ApplyFieldOverrides(const json& fields, const std::string& pointer, const IncludeTarget& target,
                                     size_t ctx) {
  const std::string& type = target.componentType;
  const std::string found = JsonSource::Quote(target.objectPath + "#" + type);
  if (type == Transform::kTypeName)
    return Fail(ctx, pointer, "a component other than Transform (position, rotation and scale are object keys)", found);
  if (!m_registry.Find(type)) return Fail(ctx, pointer, "a registered component type after '#'", found);
  GameObject* go = target.object->gameObject();
  Component* component = nullptr;
  for (const auto& c : go->components())
    if (m_registry.IsA(c.get(), type)) {
      component = c.get();
      break;
    }
  if (!component)
    return Fail(ctx, pointer, "a " + type + " component on " + JsonSource::Quote(target.objectPath),
                "components " + ComponentList(go));
  if (!fields.is_object())
    return Fail(ctx, pointer, "an object of " + type + " fields: { \"field\": value, ... }", &fields);

  FieldCollector collected;
  component->Fields(collected);
  // Written in the including file: errors name it, and references resolve as its own do.
  Use(ctx);
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string fieldAt = JsonSource::Child(pointer, it.key());
    const FieldRef* field = collected.Find(it.key());
    if (!field) {
      Fail(ctx, fieldAt, "a field of " + type + " (" + collected.Names() + ")", "the key " + JsonSource::Quote(it.key()));
      continue;
    }
    // Must come before the read. The template's reference is still waiting in m_refs and would
    // otherwise be resolved at the end, over the new value. The slots also have to be gathered
    // while the old list still exists, since reading may replace its elements.
    DropPendingRefs(*field);
    m_reader.Read(*field, *it, fieldAt);
  }
}

void SceneBuild::DropPendingRefs(const FieldRef& field) {
  std::set<const void*> slots;
  CollectRefSlots(field, slots);
  if (slots.empty()) return;
  m_refs.erase(std::remove_if(m_refs.begin(), m_refs.end(),
                              [&](const FieldValueReader::PendingRef& ref) { return slots.count(ref.field.ptr) > 0; }),
               m_refs.end());
}

// Builds one entry and, depth first, all that hangs below it. Returns null for an entry that is
// refused, and also for an include without a single root, so the result does not tell whether
// anything was built.
GameObject* SceneBuild::BuildObject(const json& entry, const std::string& pointer, Transform* parent, size_t ctx) {
  Use(ctx);
  // The 50000th entry still passes and the next is refused. In a chain of templates whose two
  // entries each include the next, fourteen levels make 32766 entries and a fifteenth would bring
  // them to 65534, so the limit stops such a chain well before the nesting limit does.
  if (++m_objectEntries > kMaxObjects) {
    // Said once, where the limit was passed; nothing more is built, so the load ends soon.
    if (!m_tooManyObjects)
      Fail(ctx, pointer, "a scene of at most " + std::to_string(kMaxObjects) + " objects with its includes expanded",
           "more (includes that multiply?)");
    m_tooManyObjects = true;
    return nullptr;
  }
  if (!entry.is_object()) {
    Fail(ctx, pointer, "an object: { \"name\": ..., ... }", &entry);
    return nullptr;
  }
  // Decided before the name is checked, because an include may leave "name" out and keep the
  // template's. The entry itself is passed on as the overrides.
  if (auto it = entry.find("include"); it != entry.end()) {
    CheckKeys(entry, pointer, kIncludeKeys, "a key of an include", ctx);
    return BuildInclude(*it, JsonSource::Child(pointer, "include"), &entry, pointer, parent, ctx);
  }
  CheckKeys(entry, pointer, kObjectKeys, "an object key", ctx);

  std::string name;
  auto nameIt = entry.find("name");
  if (nameIt == entry.end() || !nameIt->is_string() || nameIt->get_ref<const std::string&>().empty())
    Fail(ctx, JsonSource::Child(pointer, "name"), "a non-empty object name", nameIt == entry.end() ? nullptr : &*nameIt);
  else
    name = nameIt->get<std::string>();
  // Built even without a name, so the problems further down are reported in the same run.
  GameObject* go = m_scene->CreateGameObject(std::move(name), parent);
  ApplyObjectKeys(entry, pointer, go, ctx);

  if (auto it = entry.find("components"); it != entry.end()) BuildComponents(*it, JsonSource::Child(pointer, "components"), go, ctx);
  if (auto it = entry.find("children"); it != entry.end()) {
    const std::string at = JsonSource::Child(pointer, "children");
    if (!it->is_array()) {
      Fail(ctx, at, "an array of objects", &*it);
    } else {
      // Children are created in array order, and that is the order in which a path searches them.
      for (size_t i = 0; i < it->size(); ++i) BuildObject((*it)[i], JsonSource::Child(at, i), go->transform(), ctx);
    }
  }
  return go;
}

// Shared by new objects, the root of an include and objects under "inside". Keys that are absent
// change nothing, which is what lets an override touch a single property. A tag, layer or active
// value that is refused leaves the old one in place.
void SceneBuild::ApplyObjectKeys(const json& entry, const std::string& pointer, GameObject* go, size_t ctx) {
  Use(ctx);
  Transform* t = go->transform();
  if (auto it = entry.find("tag"); it != entry.end()) {
    if (it->is_string() && m_settings.HasTag(it->get_ref<const std::string&>()))
      go->tag = it->get<std::string>();
    else
      Fail(ctx, JsonSource::Child(pointer, "tag"), "a tag listed in the project settings", &*it);
  }
  if (auto it = entry.find("layer"); it != entry.end()) {
    // Layers are given by name only. A number and an unknown name both end as -1, so both get the
    // message that lists the valid names.
    const int layer = it->is_string() ? m_settings.PhysicsLayerIndex(it->get_ref<const std::string&>()) : -1;
    if (layer >= 0) {
      go->layer = layer;
    } else {
      std::string names;
      for (const std::string& n : m_settings.physicsLayers()) names += (names.empty() ? "" : ", ") + n;
      Fail(ctx, JsonSource::Child(pointer, "layer"), "a physics layer of the project settings (" + names + ")", &*it);
    }
  }
  if (auto it = entry.find("active"); it != entry.end()) {
    if (it->is_boolean())
      go->SetActive(it->get<bool>());  // the scene is not live yet: no call-outs run
    else
      Fail(ctx, JsonSource::Child(pointer, "active"), "true or false", &*it);
  }
  if (auto it = entry.find("position"); it != entry.end())
    m_reader.ReadPosition(*it, JsonSource::Child(pointer, "position"), t->localPosition);
  if (auto it = entry.find("rotation"); it != entry.end())
    m_reader.ReadNumber(*it, JsonSource::Child(pointer, "rotation"), t->localRotation);
  if (auto it = entry.find("scale"); it != entry.end())
    m_reader.ReadScale(*it, JsonSource::Child(pointer, "scale"), t->localScale);
}

// Appends to the components the object already has, so it serves both a new object and
// "addComponents" on one from a template.
void SceneBuild::BuildComponents(const json& list, const std::string& pointer, GameObject* go, size_t ctx) {
  Use(ctx);
  if (!list.is_array()) return Fail(ctx, pointer, "an array of components", &list);
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string at = JsonSource::Child(pointer, i);
    if (!entry.is_object()) {
      Fail(ctx, at, "a component: { \"type\": \"ClassName\", ... }", &entry);
      continue;
    }
    auto typeIt = entry.find("type");
    const std::string typeAt = JsonSource::Child(at, "type");
    // An entry without a usable type is dropped whole, and its other keys are not checked, as
    // there are no fields to check them against.
    if (typeIt == entry.end() || !typeIt->is_string()) {
      Fail(ctx, typeAt, "a component type name", typeIt == entry.end() ? nullptr : &*typeIt);
      continue;
    }
    const std::string& type = typeIt->get_ref<const std::string&>();
    if (type == Transform::kTypeName) {
      Fail(ctx, typeAt, "a component other than Transform (position, rotation and scale are object keys)", &*typeIt);
      continue;
    }
    std::unique_ptr<Component> component = m_registry.Create(type);
    if (!component) {
      Fail(ctx, typeAt, "a registered component type", &*typeIt);
      continue;
    }
    // The collected fields point into this component, so reading a value below writes straight
    // into it.
    FieldCollector fields;
    component->Fields(fields);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      // "type" names the class and is not passed on as a field.
      if (it.key() == "type") continue;
      const std::string fieldAt = JsonSource::Child(at, it.key());
      const FieldRef* field = fields.Find(it.key());
      if (!field) {
        Fail(ctx, fieldAt, "a field of " + type + " (" + fields.Names() + ")", "the key " + JsonSource::Quote(it.key()));
        continue;
      }
      m_reader.Read(*field, *it, fieldAt);
    }
    // Only the owning pointer moves; the component keeps its address, so references waiting in
    // m_refs still point at its fields. It is added even if some fields failed, so that paths
    // leading to it do not fail as well.
    go->AddComponent(std::move(component));
  }
}

// Has to run last: a path may name an object that is built later, in another file or by an
// override. The context index gives the file for messages and the root where "./" starts for that
// one inclusion.
void SceneBuild::ResolveReferences() {
  ReferenceResolver resolver(m_registry, *m_scene, m_errors);
  for (const auto& ref : m_refs) {
    const FileContext& context = m_contexts[ref.context];
    resolver.Resolve(ref.field, ref.value->get<std::string>(), context.file, ref.pointer, context.templateRoot);
  }
  m_refs.clear();
}

// Lines count as repeats only when file, pointer and text are all equal. The first keeps its
// place, so A, B, A becomes A, B. The set holds its own copy, which is why the string can be moved
// out after the insert.
void RemoveRepeats(std::vector<std::string>& errors) {
  // A template included twice reports its own problems twice; once is enough.
  std::set<std::string> seen;
  std::vector<std::string> unique;
  for (std::string& e : errors)
    if (seen.insert(e).second) unique.push_back(std::move(e));
  errors = std::move(unique);
}

// Keeps the rule that a result never carries both a scene and errors.
SceneLoadResult Finish(std::unique_ptr<Scene> scene, std::vector<std::string> errors) {
  RemoveRepeats(errors);
  SceneLoadResult result;
  if (errors.empty() && scene) result.scene = std::move(scene);
  // A scene with errors is dropped here, before anything of it ever ran.
  result.errors = std::move(errors);
  return result;
}

}  // namespace

// `root` has to outlive the build, as pending references read their text from it. SceneBuild
// writes to `errors` by reference, so the list is moved out only once BuildScene has returned.
SceneLoadResult SceneLoader::LoadString(std::string_view text, const std::string& file, const std::string& sceneName,
                                        int buildIndex) {
  std::vector<std::string> errors;
  json root;
  if (!JsonSource::Parse(text, file, root, errors)) return Finish(nullptr, std::move(errors));
  SceneBuild build(m_registry, m_assets, m_settings, errors);
  std::unique_ptr<Scene> scene = build.BuildScene(root, file, sceneName, buildIndex);
  return Finish(std::move(scene), std::move(errors));
}

SceneLoadResult SceneLoader::LoadFile(const std::string& fullPath, const std::string& file,
                                      const std::string& sceneName, int buildIndex) {
  std::string text;
  if (!AssetFile::Read(fullPath, text)) {
    SceneLoadResult result;
    result.errors.push_back(JsonSource::Error(file, "", "a readable scene file", "none at " + fullPath));
    return result;
  }
  SceneLoadResult result = LoadString(text, file, sceneName, buildIndex);
  // A failed load has no scene to give the path to; its errors are returned as they are.
  if (result.scene) result.scene->SetPath(fullPath);
  return result;
}

SceneLoadResult SceneLoader::LoadTemplate(const std::string& assetsRelativePath) {
  std::vector<std::string> errors;
  SceneBuild build(m_registry, m_assets, m_settings, errors);
  std::unique_ptr<Scene> scene = build.BuildTemplateScene(assetsRelativePath);
  // The path is set before Finish decides, so a scene with errors gets it too and is then dropped.
  if (scene) scene->SetPath(m_assets.FullPath(assetsRelativePath));
  return Finish(std::move(scene), std::move(errors));
}
