/*
 * Turns a request for a scene into an open one in three steps: pick a target, build the whole
 * scene through a SceneLoader, and only then hand it to the World. Deferred requests and immediate
 * loads by name or position meet in Run, which makes sure the settings are read before a target is
 * looked up in the catalogue. A scene given as a string has no target to look up and goes straight
 * to the loader. Problems with a request or a scene end in Refuse, which logs them, keeps them in
 * m_lastErrors and leaves the open scene in place.
 */
#include "platform/scene/scene_manager.h"

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_store.h"
#include "platform/data/component_registry.h"
#include "platform/log/debug_log.h"
#include "platform/object/scene.h"
#include "platform/scene/json_source.h"
#include "platform/scene/scene_loader.h"
#include "platform/world/world.h"

namespace {

// The size test is strict, so a bare ".json" does not count. Resolve relies on that: a request
// that passes is never empty.
bool EndsWithJson(std::string_view s) { return s.size() > 5 && s.substr(s.size() - 5) == ".json"; }

}  // namespace

bool SceneManager::LoadProjectSettings() {
  // Set before the read, so a failed read is not repeated by EnsureSettings at each load; only
  // another direct call tries again.
  m_settingsRead = true;
  std::vector<std::string> errors;
  const std::string full = m_world.assets().FullPath("project.json");
  std::optional<ProjectSettings> loaded = ProjectSettings::LoadFile(full, "project.json", errors);
  if (!loaded) {
    for (const std::string& e : errors) Debug::LogError(e);
    m_lastErrors = std::move(errors);
    return false;
  }
  m_settings = std::move(*loaded);
  return true;
}

void SceneManager::SetSettings(ProjectSettings settings) {
  m_settings = std::move(settings);
  // Without this the next load would read project.json over the settings given here.
  m_settingsRead = true;
}

void SceneManager::EnsureSettings() {
  if (!m_settingsRead) LoadProjectSettings();
}

void SceneManager::LoadScene(std::string_view nameOrFile) {
  m_pending = {RequestKind::ByName, std::string(nameOrFile), -1};
}

void SceneManager::LoadScene(int buildIndex) { m_pending = {RequestKind::ByIndex, {}, buildIndex}; }

void SceneManager::ReloadActiveScene() { m_pending = {RequestKind::Reload, {}, -1}; }

bool SceneManager::ApplyPendingLoad() {
  if (m_pending.kind == RequestKind::None) return false;
  // Taken first: the new scene's Awake may request the next load.
  const Request request = std::move(m_pending);
  // Moving the request out leaves its kind as it was, so without this reset the same load would
  // run again the next time.
  m_pending = {};
  return Run(request);
}

bool SceneManager::LoadSceneNow(std::string_view nameOrFile) { return Run({RequestKind::ByName, std::string(nameOrFile), -1}); }

bool SceneManager::LoadSceneNow(int buildIndex) { return Run({RequestKind::ByIndex, {}, buildIndex}); }

bool SceneManager::Run(const Request& request) {
  EnsureSettings();
  Target target;
  bool found = false;
  switch (request.kind) {
    case RequestKind::ByName: found = Resolve(request.name, target); break;
    case RequestKind::ByIndex: found = ResolveIndex(request.buildIndex, target); break;
    case RequestKind::Reload: found = ResolveReload(target); break;
    case RequestKind::None: return false;
  }
  // When no target was found, the resolver has already reported why through Refuse.
  return found && Open(target);
}

bool SceneManager::LoadSceneFromString(std::string_view json, std::string_view name) {
  EnsureSettings();
  const std::string file = "<string:" + std::string(name) + ">";
  SceneLoader loader(m_world.registry(), m_world.assets(), m_settings);
  SceneLoadResult result = loader.LoadString(json, file, std::string(name), -1);
  if (!result.scene) return Refuse(std::move(result.errors), file);
  m_lastErrors.clear();
  m_world.ReplaceActiveScene(std::move(result.scene));
  return true;
}

std::string SceneManager::DisplayName(const std::string& fullPath) const {
  const std::string& dir = m_world.assets().assetsDir();
  // The character after the prefix must be a slash: with the folder "/game/assets",
  // "/game/assets/a.json" becomes "a.json", but "/game/assets2/a.json" stays whole.
  if (!dir.empty() && fullPath.size() > dir.size() + 1 && fullPath.compare(0, dir.size(), dir) == 0 &&
      fullPath[dir.size()] == '/')
    return fullPath.substr(dir.size() + 1);
  return fullPath;
}

bool SceneManager::Resolve(std::string_view nameOrFile, Target& out) {
  const std::string request(nameOrFile);
  // The catalogue is asked first, so an entry wins over a file of the same name.
  if (const SceneEntry* entry = m_settings.FindScene(request)) {
    out = {m_world.assets().FullPath(entry->file), entry->file, entry->name, m_settings.BuildIndexOf(entry->name)};
    return true;
  }
  if (!EndsWithJson(request))
    return Refuse({"no scene named " + JsonSource::Quote(request) +
                   " in the catalogue of project.json, and it is not a .json file"},
                  request);
  const bool absolute = request.front() == '/';
  if (!absolute && AssetFile::Exists(m_world.assets().FullPath(request)))
    out.fullPath = m_world.assets().FullPath(request);
  else
    out.fullPath = request;
  out.file = DisplayName(out.fullPath);
  // Looked up by file, so a catalogue scene opened by its path still gets its position and name.
  // Without an entry the name stays empty and the loader picks one.
  out.buildIndex = m_settings.BuildIndexOfFile(out.file);
  if (const SceneEntry* entry = m_settings.SceneAt(out.buildIndex)) out.name = entry->name;
  return true;
}

bool SceneManager::ResolveIndex(int buildIndex, Target& out) {
  const SceneEntry* entry = m_settings.SceneAt(buildIndex);
  if (!entry)
    return Refuse({"no scene at build position " + std::to_string(buildIndex) + " (the catalogue has " +
                   std::to_string(m_settings.sceneCount()) + ")"},
                  "build position " + std::to_string(buildIndex));
  out = {m_world.assets().FullPath(entry->file), entry->file, entry->name, buildIndex};
  return true;
}

bool SceneManager::ResolveReload(Target& out) {
  const Scene& open = m_world.activeScene();
  if (open.path().empty())
    return Refuse({"the open scene " + JsonSource::Quote(open.name()) + " was not loaded from a file"}, open.name());
  // The target owns copies of these strings, so it doesn't depend on the scene that Open replaces.
  out = {open.path(), DisplayName(open.path()), open.name(), open.buildIndex()};
  return true;
}

bool SceneManager::Open(const Target& target) {
  SceneLoader loader(m_world.registry(), m_world.assets(), m_settings);
  SceneLoadResult result = loader.LoadFile(target.fullPath, target.file, target.name, target.buildIndex);
  if (!result.scene) return Refuse(std::move(result.errors), target.file);
  m_lastErrors.clear();
  m_world.ReplaceActiveScene(std::move(result.scene));
  return true;
}

// Always returns false, so callers can return its result directly.
bool SceneManager::Refuse(std::vector<std::string> errors, const std::string& what) {
  for (const std::string& e : errors) Debug::LogError(e);
  Debug::LogError("scene " + what + " was not opened (" + std::to_string(errors.size()) +
                  (errors.size() == 1 ? " problem" : " problems") + "); \"" + m_world.activeScene().name() +
                  "\" stays open");
  // Moved last, because the log lines above still need the messages and their count.
  m_lastErrors = std::move(errors);
  return false;
}

const std::string& SceneManager::activeSceneName() const { return m_world.activeScene().name(); }

int SceneManager::activeSceneBuildIndex() const { return m_world.activeScene().buildIndex(); }
