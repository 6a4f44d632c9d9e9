#include "platform/scene/content_check.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_store.h"
#include "platform/object/scene.h"
#include "platform/scene/json_source.h"
#include "platform/scene/project_settings.h"
#include "platform/scene/scene_loader.h"
#include "platform/script/engine_expectations.h"
#include "platform/script/script_check.h"
#include "platform/script/script_parser.h"

namespace fs = std::filesystem;

namespace {

void Append(std::vector<std::string>& to, std::vector<std::string>& from) {
  for (std::string& line : from) to.push_back(std::move(line));
  from.clear();
}

// Every .json file under <assetsDir>/scenes, assets-relative, sorted so the report is stable.
// The checker runs on desktop builds only, where the folder can be listed.
std::vector<std::string> SceneFiles(const std::string& assetsDir, std::vector<std::string>& problems) {
  std::vector<std::string> files;
  const fs::path root = fs::path(assetsDir) / "scenes";
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return files;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    files.push_back(fs::relative(it->path(), assetsDir, ec).generic_string());
  }
  if (ec) problems.push_back("scenes: cannot list the folder: " + ec.message());
  std::sort(files.begin(), files.end());
  return files;
}

// A file with exactly one root object and no scene-level includes reads as a template.
bool LooksLikeTemplate(const std::string& fullPath) {
  std::string text;
  if (!AssetFile::Read(fullPath, text)) return false;
  nlohmann::json doc;
  std::vector<std::string> ignored;
  if (!JsonSource::Parse(text, "", doc, ignored) || !doc.is_object()) return false;
  auto objects = doc.find("objects");
  return !doc.contains("include") && objects != doc.end() && objects->is_array() && objects->size() == 1;
}

// The shipped scripts' expect lines, read by the same reader as the scenes. A script that does not
// parse is left to the caller, which reports its syntax.
void CheckScripts(AssetStore& assets, const ComponentRegistry& registry, std::vector<std::string>& problems) {
  const fs::path folder = fs::path(assets.assetsDir()) / "demo";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  RegisterEngineExpectations();  // so the properties the runner knows parse here too
  for (const std::string& file : files) {
    const ScriptParseResult parsed = ScriptParser::ParseFile(file);
    if (!parsed.ok()) continue;
    PreparedScript prepared;
    std::vector<std::string> found = PrepareScript(parsed.script, registry, assets, prepared);
    Append(problems, found);
  }
}

}  // namespace

std::vector<std::string> CheckContent(const std::string& assetsDir, const ComponentRegistry& registry) {
  AssetStore assets(assetsDir);
  return CheckContent(assets, registry);
}

std::vector<std::string> CheckContent(AssetStore& assets, const ComponentRegistry& registry) {
  const std::string& assetsDir = assets.assetsDir();
  std::vector<std::string> problems;
  std::vector<std::string> errors;
  std::optional<ProjectSettings> settings = ProjectSettings::LoadFile(assets.FullPath("project.json"), "project.json", errors);
  Append(problems, errors);
  // Without the settings every tag and layer would read as unknown: report the settings alone.
  if (!settings) return problems;

  SceneLoader loader(registry, assets, *settings);
  std::set<std::string> checked;
  for (int i = 0; i < settings->sceneCount(); ++i) {
    const SceneEntry& entry = *settings->SceneAt(i);
    checked.insert(entry.file);
    const std::string full = assets.FullPath(entry.file);
    if (!AssetFile::Exists(full)) {
      problems.push_back(JsonSource::Error("project.json", "/scenes/" + std::to_string(i) + "/file",
                                           "an existing scene file", JsonSource::Quote(entry.file) + " (no file at " + full + ")"));
      continue;
    }
    SceneLoadResult result = loader.LoadFile(full, entry.file, entry.name, i);
    Append(problems, result.errors);
  }
  for (const std::string& file : SceneFiles(assetsDir, problems)) {
    if (!checked.insert(file).second) continue;
    const std::string full = assets.FullPath(file);
    SceneLoadResult result = LooksLikeTemplate(full) ? loader.LoadTemplate(file) : loader.LoadFile(full, file);
    Append(problems, result.errors);
  }
  CheckScripts(assets, registry, problems);
  // A template's problems show once per scene that includes it: report each line once.
  std::set<std::string> seen;
  std::vector<std::string> unique;
  for (std::string& line : problems)
    if (seen.insert(line).second) unique.push_back(std::move(line));
  return unique;
}
