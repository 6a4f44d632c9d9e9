/*
 * Turns an AssetsSearch into an ordered list of folders and picks the first that holds
 * project.json. The lookup and the error message both take their folders from
 * AssetsFolderCandidates, so the message names the same places the lookup tries.
 */
#include "app/assets_folder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::string> AssetsFolderCandidates(const AssetsSearch& search) {
  const auto plain = [](const fs::path& p) {
    // Normalising keeps a trailing slash: "a/b/../c/" becomes "a/c/", which the loop trims to
    // "a/c". A lone "/" stays.
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
  };
  if (!search.option.empty()) return {plain(search.option)};
  std::vector<std::string> folders;
  if (!search.executableFolder.empty() && !search.installedRelative.empty())
    folders.push_back(plain(fs::path(search.executableFolder) / search.installedRelative));
  if (!search.sourceFolder.empty()) folders.push_back(plain(search.sourceFolder));
  return folders;
}

std::optional<std::string> FindAssetsFolder(const AssetsSearch& search) {
  for (const std::string& folder : AssetsFolderCandidates(search)) {
    std::error_code ec;
    // With an error_code the test does not throw, so a folder that cannot be examined counts as no
    // match and the next one is tried.
    if (fs::is_regular_file(fs::path(folder) / "project.json", ec)) return folder;
  }
  return std::nullopt;
}

std::string MissingAssetsMessage(const AssetsSearch& search) {
  std::string message = "no assets folder (one holding project.json) in ";
  const std::vector<std::string> folders = AssetsFolderCandidates(search);
  for (size_t i = 0; i < folders.size(); ++i) message += (i ? ", \"" : "\"") + folders[i] + "\"";
  if (folders.empty()) message += "any folder (this build knows none)";
  if (search.option.empty()) message += "; give one with --assets DIR";
  return message;
}

AssetsSearch ThisExecutablesAssetsSearch(const std::string& option) {
  AssetsSearch search;
  search.option = option;
  if (char* base = SDL_GetBasePath()) {
    search.executableFolder = base;
    // SDL hands over ownership of the string, which has been copied by now.
    SDL_free(base);
  }
  search.installedRelative = PLAYHOUSE_INSTALLED_ASSETS;
#ifdef PLAYHOUSE_SOURCE_ASSETS_FALLBACK
  search.sourceFolder = PLAYHOUSE_SOURCE_ASSETS_FALLBACK;
#endif
  return search;
}
