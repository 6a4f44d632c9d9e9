#pragma once
// The project's settings from assets/project.json: the scene catalogue by build position, sorting
// layers back to front, physics layers by index, tags, the design resolution, the store link form,
// the application identifier and whether leaving the game asks for a grown-up. Content and code
// read these names here, never as literals.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SceneEntry {
  std::string name;  // what LoadScene and scripts call it
  std::string file;  // relative to the assets folder, "scenes/....json"
};

struct DesignResolution {
  int width = 1920;  // pixels the UI is laid out for; canvases scale from it
  int height = 1080;
};

class ProjectSettings {
 public:
  // The engine's fallback before project.json is read: one tag, one sorting and one physics layer.
  ProjectSettings();

  // Null with every problem in `errors` ("FILE: /json/pointer: expected ..., found ...").
  static std::optional<ProjectSettings> Parse(std::string_view text, const std::string& file,
                                              std::vector<std::string>& errors);
  static std::optional<ProjectSettings> LoadFile(const std::string& fullPath, const std::string& file,
                                                 std::vector<std::string>& errors);

  const std::vector<SceneEntry>& scenes() const { return m_scenes; }
  int sceneCount() const { return static_cast<int>(m_scenes.size()); }
  const SceneEntry* SceneAt(int buildIndex) const;
  const SceneEntry* FindScene(std::string_view name) const;
  int BuildIndexOf(std::string_view name) const;       // -1 when not in the catalogue
  int BuildIndexOfFile(std::string_view file) const;   // by assets-relative file; -1 when none

  // Back to front: index 0 is drawn first.
  const std::vector<std::string>& sortingLayers() const { return m_sortingLayers; }
  int SortingLayerIndex(std::string_view name) const;  // -1 when unknown
  const std::string& SortingLayerName(int index) const;  // empty when out of range

  const std::vector<std::string>& physicsLayers() const { return m_physicsLayers; }
  int PhysicsLayerIndex(std::string_view name) const;  // -1 when unknown
  const std::string& PhysicsLayerName(int index) const;  // empty when out of range

  const std::vector<std::string>& tags() const { return m_tags; }
  bool HasTag(std::string_view tag) const;

  DesignResolution designResolution() const { return m_designResolution; }
  // An address with "{id}" where the application identifier goes.
  const std::string& storeLinkForm() const { return m_storeLinkForm; }
  // The form with "{id}" replaced by `id` as given (the caller escapes it for its use).
  std::string StoreLinkFor(std::string_view id) const;
  const std::string& applicationIdentifier() const { return m_applicationIdentifier; }
  // Addresses that leave the game wait for a grown-up's long press (optional key, default true).
  bool askGrownUpBeforeLeaving() const { return m_askGrownUpBeforeLeaving; }

 private:
  std::vector<SceneEntry> m_scenes;
  std::vector<std::string> m_sortingLayers;
  std::vector<std::string> m_physicsLayers;
  std::vector<std::string> m_tags;
  DesignResolution m_designResolution;
  std::string m_storeLinkForm;
  std::string m_applicationIdentifier;
  bool m_askGrownUpBeforeLeaving = true;
};
