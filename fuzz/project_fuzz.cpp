// project.json, read as the scene manager reads it at start-up.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_files.h"
#include "platform/scene/project_settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

// The verdict and the error list must agree: no settings needs at least one error, and settings
// need an empty list. Only accepted settings reach the lookups below.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  const std::optional<ProjectSettings> settings = ProjectSettings::Parse(text, "project.json", errors);
  if (!settings) {
    if (errors.empty()) fuzz::Fail("project.json was refused without a reason");
    return 0;
  }
  if (!errors.empty()) fuzz::Fail("project.json was accepted with problems", errors.front());
  // Every name the settings hand out must lead back to its own entry.
  for (int i = 0; i < settings->sceneCount(); ++i) {
    // The entry is tested for null first, because its name is read through the pointer.
    const SceneEntry* entry = settings->SceneAt(i);
    if (!entry || settings->FindScene(entry->name) == nullptr) fuzz::Fail("a catalogue entry cannot be found by name");
  }
  // A negative index counts as not found, so 0 passes.
  for (const std::string& layer : settings->sortingLayers())
    if (settings->SortingLayerIndex(layer) < 0) fuzz::Fail("a sorting layer has no index", layer);
  for (const std::string& layer : settings->physicsLayers())
    if (settings->PhysicsLayerIndex(layer) < 0) fuzz::Fail("a physics layer has no index", layer);
  // The result is dropped: the call only runs the lookup on whatever settings the input produced.
  settings->StoreLinkFor("com.example.app");
  return 0;
}
