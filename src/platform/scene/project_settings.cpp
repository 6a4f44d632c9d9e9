/*
 * Reads the project settings from JSON and answers lookups on them by name or index. Parse checks
 * the text, then passes each top-level value through a SettingsReader, which adds an error line
 * for what it refuses and lets the reading go on, so an author sees many problems in one run.
 * Settings are returned only if that pass added no error. The lookups afterwards are linear
 * searches in which a position in the list is the index.
 */
#include "platform/scene/project_settings.h"

#include <climits>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_store.h"
#include "platform/device/url_text.h"
#include "platform/scene/json_source.h"

using nlohmann::json;

namespace {

// Checks one settings file and collects its errors. It holds references to the file name and the
// error list, so both must outlive it.
class SettingsReader {
 public:
  SettingsReader(const std::string& file, std::vector<std::string>& errors) : m_file(file), m_errors(errors) {}

  void Fail(const std::string& pointer, std::string_view expected, const json* found) {
    m_errors.push_back(JsonSource::Error(m_file, pointer, expected, JsonSource::Describe(found)));
  }

  // Returns a pointer into `object`, or null after reporting the missing key. The readers below
  // accept that null silently, so a missing key gives one error and calls can be nested.
  const json* Require(const json& object, const std::string& at, const char* key, std::string_view expected) {
    auto it = object.find(key);
    if (it == object.end()) {
      Fail(JsonSource::Child(at, key), expected, nullptr);
      return nullptr;
    }
    return &*it;
  }

  bool String(const json* value, const std::string& pointer, std::string& out) {
    if (!value) return false;
    // An empty string counts as missing content, so a true result guarantees a non-empty `out`; on
    // failure `out` is not written.
    if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
      Fail(pointer, "a non-empty string", value);
      return false;
    }
    out = value->get<std::string>();
    return true;
  }

  // A list of distinct non-empty names.
  void Names(const json* value, const std::string& pointer, std::vector<std::string>& out) {
    if (!value) return;
    if (!value->is_array()) return Fail(pointer, "an array of names", value);
    out.clear();
    // Refused entries are left out, which would shift the indexes of those after them. That does
    // no harm because their errors make Parse discard the settings. In ["Default", "UI", "UI"] the
    // error points at index 2, the repeat, not at the first use.
    for (size_t i = 0; i < value->size(); ++i) {
      const std::string at = JsonSource::Child(pointer, i);
      std::string name;
      if (!String(&(*value)[i], at, name)) continue;
      bool repeated = false;
      for (const std::string& n : out) repeated = repeated || n == name;
      if (repeated)
        Fail(at, "a name not listed before", &(*value)[i]);
      else
        out.push_back(std::move(name));
    }
  }

  void Scenes(const json* value, std::vector<SceneEntry>& out) {
    if (!value) return;
    if (!value->is_array()) return Fail("/scenes", "an array of { \"name\", \"file\" }", value);
    for (size_t i = 0; i < value->size(); ++i) {
      const json& entry = (*value)[i];
      const std::string at = JsonSource::Child("/scenes", i);
      if (!entry.is_object()) {
        Fail(at, "{ \"name\": ..., \"file\": ... }", &entry);
        continue;
      }
      // An unknown key, such as a misspelt one, is an error, but the entry is still read so that
      // its name and file are checked in the same pass.
      for (auto it = entry.begin(); it != entry.end(); ++it)
        if (it.key() != "name" && it.key() != "file")
          m_errors.push_back(JsonSource::Error(m_file, JsonSource::Child(at, it.key()), "\"name\" or \"file\"",
                                               "the key " + JsonSource::Quote(it.key())));
      SceneEntry scene;
      const json* name = Require(entry, at, "name", "a non-empty string");
      const json* file = Require(entry, at, "file", "a .json file relative to the assets folder");
      const bool hasName = String(name, JsonSource::Child(at, "name"), scene.name);
      bool hasFile = String(file, JsonSource::Child(at, "file"), scene.file);
      if (hasFile) {
        const std::string why = AssetStore::CheckRelativePath(scene.file);
        // The length test must come before compare: for a shorter path, size() - 5 would wrap
        // round to a huge offset and compare would throw.
        if (!why.empty() || scene.file.size() < 5 || scene.file.compare(scene.file.size() - 5, 5, ".json") != 0) {
          Fail(JsonSource::Child(at, "file"), "a .json file relative to the assets folder", file);
          hasFile = false;
        }
      }
      // Only a name or file that passed its own checks is compared, so two entries that both lack
      // a name are not reported as repeats of each other as well.
      for (const SceneEntry& before : out) {
        if (hasName && before.name == scene.name) Fail(JsonSource::Child(at, "name"), "a scene name not listed before", name);
        if (hasFile && before.file == scene.file) Fail(JsonSource::Child(at, "file"), "a scene file not listed before", file);
      }
      // An entry with one bad half is added too, so that later scenes are still compared with its
      // good half.
      out.push_back(std::move(scene));
    }
  }

  void Resolution(const json* value, DesignResolution& out) {
    if (!value) return;
    // The order matters: the array and its size are checked before the elements are indexed, and
    // the type before the value is read. Comparing as long long keeps a large number from being
    // cut to an int first. An unsigned value too big for long long turns negative and fails the
    // test above 0. [1920, 1080] passes, [1920.0, 1080] does not.
    const bool ok = value->is_array() && value->size() == 2 && (*value)[0].is_number_integer() &&
                    (*value)[1].is_number_integer() && (*value)[0].get<long long>() > 0 &&
                    (*value)[1].get<long long>() > 0 && (*value)[0].get<long long>() <= INT_MAX &&
                    (*value)[1].get<long long>() <= INT_MAX;
    if (!ok) return Fail("/designResolution", "[width, height] in whole pixels above 0", value);
    out.width = (*value)[0].get<int>();
    out.height = (*value)[1].get<int>();
  }

 private:
  const std::string& m_file;
  std::vector<std::string>& m_errors;
};

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  for (const std::string& n : names)
    if (n == name) return true;
  return false;
}

// Gives -1 for an unknown name, which NameAt in turn maps to an empty name.
int IndexOf(const std::vector<std::string>& names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

// Returns a reference, so an index out of range needs a string that outlives the call; the static
// empty one serves for that.
const std::string& NameAt(const std::vector<std::string>& names, int index) {
  static const std::string kNone;
  return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : kNone;
}

// The keys Parse accepts at the top level. A new setting has to be added here as well as read
// below, or files that use it are refused as having an unknown key.
constexpr const char* kKeys[] = {"applicationIdentifier", "storeLinkForm", "designResolution", "scenes",
                                 "sortingLayers", "physicsLayers", "tags", "askGrownUpBeforeLeaving"};

}  // namespace

// The built-in names hold for settings made without a file.
ProjectSettings::ProjectSettings()
    : m_sortingLayers{"Default"}, m_physicsLayers{"Default"}, m_tags{"Untagged"} {}

std::optional<ProjectSettings> ProjectSettings::Parse(std::string_view text, const std::string& file,
                                                      std::vector<std::string>& errors) {
  json root;
  if (!JsonSource::Parse(text, file, root, errors)) return std::nullopt;
  // The list may already hold errors from other files, so success is judged by whether it grew
  // from here, not by whether it is empty.
  const size_t errorsBefore = errors.size();
  SettingsReader r(file, errors);
  if (!root.is_object()) {
    r.Fail("", "an object of project settings", &root);
    return std::nullopt;
  }
  for (auto it = root.begin(); it != root.end(); ++it) {
    bool known = false;
    for (const char* k : kKeys) known = known || it.key() == k;
    if (!known)
      errors.push_back(JsonSource::Error(file, JsonSource::Child("", it.key()),
                                         "a project setting (applicationIdentifier, storeLinkForm, designResolution, "
                                         "scenes, sortingLayers, physicsLayers, tags)",
                                         "the key " + JsonSource::Quote(it.key())));
  }

  ProjectSettings s;
  // The built-in names are removed so that the checks below see just what the file lists;
  // otherwise a file without "Default" or "Untagged" could pass on the strength of the
  // constructor's values.
  s.m_sortingLayers.clear();
  s.m_physicsLayers.clear();
  s.m_tags.clear();
  r.String(r.Require(root, "", "applicationIdentifier", "a non-empty string"), "/applicationIdentifier",
           s.m_applicationIdentifier);
  if (const json* form = r.Require(root, "", "storeLinkForm", "an address containing {id}")) {
    if (r.String(form, "/storeLinkForm", s.m_storeLinkForm) && s.m_storeLinkForm.find("{id}") == std::string::npos)
      r.Fail("/storeLinkForm", "an address containing {id}", form);
    // Only a web address is ever opened: any other form (file:///...) would be refused at the
    // moment a child reaches the store, so it is refused here, where an author sees it.
    else if (!IsWebAddress(s.m_storeLinkForm))
      r.Fail("/storeLinkForm", "a web address (http:// or https://, no spaces) containing {id}", form);
  }
  r.Resolution(r.Require(root, "", "designResolution", "[width, height]"), s.m_designResolution);
  r.Scenes(r.Require(root, "", "scenes", "an array of { \"name\", \"file\" }"), s.m_scenes);

  const json* sorting = r.Require(root, "", "sortingLayers", "an array of sorting layer names, back to front");
  r.Names(sorting, "/sortingLayers", s.m_sortingLayers);
  // Skipped when the key is missing or not an array, since that has already been reported. The
  // position of "Default" is free here, unlike in the physics layers, because sorting layers run
  // from back to front and some may lie behind it.
  if (sorting && sorting->is_array() && !Contains(s.m_sortingLayers, "Default"))
    r.Fail("/sortingLayers", "a list that contains \"Default\"", sorting);

  const json* physics = r.Require(root, "", "physicsLayers", "an array of physics layer names by index");
  r.Names(physics, "/physicsLayers", s.m_physicsLayers);
  if (physics && physics->is_array()) {
    // The empty test guards the [0] after it. For an empty array the error gets a null value and
    // reads "found none"; for ["UI"] it shows "UI".
    if (s.m_physicsLayers.empty() || s.m_physicsLayers[0] != "Default")
      r.Fail("/physicsLayers/0", "\"Default\" (objects without a layer are on layer 0)",
             physics->empty() ? nullptr : &(*physics)[0]);
    // Counts the entries as written in the file, including refused ones: 32 pass and 33 do not.
    if (physics->size() > 32) r.Fail("/physicsLayers", "at most 32 physics layers", physics);
  }

  const json* tags = r.Require(root, "", "tags", "an array of tag names");
  r.Names(tags, "/tags", s.m_tags);
  if (tags && tags->is_array() && !Contains(s.m_tags, "Untagged")) r.Fail("/tags", "a list that contains \"Untagged\"", tags);

  // The one optional key: when it is absent the member keeps its initial value and no error is
  // added.
  if (auto ask = root.find("askGrownUpBeforeLeaving"); ask != root.end()) {
    if (ask->is_boolean())
      s.m_askGrownUpBeforeLeaving = ask->get<bool>();
    else
      r.Fail("/askGrownUpBeforeLeaving", "true or false", &*ask);
  }

  // One error is enough to drop the whole result, so a caller never gets settings with gaps or
  // shifted indexes.
  if (errors.size() != errorsBefore) return std::nullopt;
  return s;
}

// `fullPath` is what gets opened, while `file` is the name that error lines show. A file that
// cannot be read adds one error and is not parsed.
std::optional<ProjectSettings> ProjectSettings::LoadFile(const std::string& fullPath, const std::string& file,
                                                         std::vector<std::string>& errors) {
  std::string text;
  if (!AssetFile::Read(fullPath, text)) {
    errors.push_back(JsonSource::Error(file, "", "a readable project settings file", "none"));
    return std::nullopt;
  }
  return Parse(text, file, errors);
}

// The result points into m_scenes, so it is valid only as long as this object keeps its list. An
// index outside the list, negative ones included, gives null.
const SceneEntry* ProjectSettings::SceneAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= sceneCount()) return nullptr;
  return &m_scenes[buildIndex];
}

const SceneEntry* ProjectSettings::FindScene(std::string_view name) const {
  const int i = BuildIndexOf(name);
  return i < 0 ? nullptr : &m_scenes[i];
}

// The build index is the scene's position in the "scenes" array, so reordering that array changes
// it. Parse refuses repeated names, so at most one scene of a parsed file matches.
int ProjectSettings::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < m_scenes.size(); ++i)
    if (m_scenes[i].name == name) return static_cast<int>(i);
  return -1;
}

int ProjectSettings::BuildIndexOfFile(std::string_view file) const {
  for (size_t i = 0; i < m_scenes.size(); ++i)
    if (m_scenes[i].file == file) return static_cast<int>(i);
  return -1;
}

int ProjectSettings::SortingLayerIndex(std::string_view name) const { return IndexOf(m_sortingLayers, name); }
const std::string& ProjectSettings::SortingLayerName(int index) const { return NameAt(m_sortingLayers, index); }
int ProjectSettings::PhysicsLayerIndex(std::string_view name) const { return IndexOf(m_physicsLayers, name); }
const std::string& ProjectSettings::PhysicsLayerName(int index) const { return NameAt(m_physicsLayers, index); }
bool ProjectSettings::HasTag(std::string_view tag) const { return Contains(m_tags, tag); }

// Fills a copy, so the stored form can be used again. With the form "app/{id}/view" and the id
// "42" the result is "app/42/view". The 4 is the length of "{id}". Just the first marker is
// replaced, and a form without one comes back unchanged.
std::string ProjectSettings::StoreLinkFor(std::string_view id) const {
  std::string link = m_storeLinkForm;
  const size_t at = link.find("{id}");
  if (at != std::string::npos) link.replace(at, 4, id);
  return link;
}
