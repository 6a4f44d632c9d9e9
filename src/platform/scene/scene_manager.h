#pragma once
// Opens scenes by catalogue name, build position or file, and holds the project settings they are
// checked against. A requested load is applied at the very end of the frame (the last request of a
// frame wins); a scene with any error is never opened: the open scene stays and every problem is
// written to the debug log as an error.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/project_settings.h"

class World;

class SceneManager {
 public:
  explicit SceneManager(World& world) : m_world(world) {}

  // Reads <assetsDir>/project.json; on failure logs every problem and keeps the settings it had.
  // Loading a scene reads it first if nobody has called this yet.
  bool LoadProjectSettings();
  // For fixtures that build settings in code.
  void SetSettings(ProjectSettings settings);
  const ProjectSettings& settings() const { return m_settings; }

  // Requests, applied by ApplyPendingLoad. nameOrFile: a catalogue name, or a path ending in .json
  // (relative to the assets folder when a file is there, else as given).
  void LoadScene(std::string_view nameOrFile);
  void LoadScene(int buildIndex);
  // Reopens the open scene from its file (content authors' hot reload).
  void ReloadActiveScene();
  bool HasPendingLoad() const { return m_pending.kind != RequestKind::None; }

  // Immediate loads, for start-up and fixtures; never from inside a frame. True when opened.
  bool LoadSceneNow(std::string_view nameOrFile);
  bool LoadSceneNow(int buildIndex);
  // Errors name the file "<string:NAME>"; includes are read from the assets folder.
  bool LoadSceneFromString(std::string_view json, std::string_view name);

  // Called by the frame loop at the very end of a frame; true when a new scene was opened.
  bool ApplyPendingLoad();

  const std::string& activeSceneName() const;
  int activeSceneBuildIndex() const;  // -1 when the open scene is not in the catalogue
  // The problems of the last load that failed; empty after a load that succeeded.
  const std::vector<std::string>& lastErrors() const { return m_lastErrors; }

 private:
  enum class RequestKind { None, ByName, ByIndex, Reload };
  struct Request {
    RequestKind kind = RequestKind::None;
    std::string name;
    int buildIndex = -1;
  };
  struct Target {
    std::string fullPath;  // where to read
    std::string file;      // how errors name it: assets-relative when it lies in the assets folder
    std::string name;      // empty: the loader takes the file's own name
    int buildIndex = -1;
  };

  void EnsureSettings();
  bool Resolve(std::string_view nameOrFile, Target& out);
  bool ResolveIndex(int buildIndex, Target& out);
  bool ResolveReload(Target& out);
  bool Open(const Target& target);
  bool Run(const Request& request);
  bool Refuse(std::vector<std::string> errors, const std::string& what);
  std::string DisplayName(const std::string& fullPath) const;

  World& m_world;
  ProjectSettings m_settings;
  bool m_settingsRead = false;
  Request m_pending;
  std::vector<std::string> m_lastErrors;
};
