#pragma once
// Where the game's content is. A folder given with --assets is the only one looked at: a folder
// asked for by name is never quietly replaced by another. Otherwise the executable looks relative
// to itself first, where an installation puts the content (<bin>/../share/playhouse/assets, from
// the install layout), so an installed or unpacked game runs from any working folder and on any
// prefix; then in the source tree it was built from, when the build knows one (a developer's
// build; a packaged build leaves it out). A folder counts when it holds project.json.

#include <optional>
#include <string>
#include <vector>

struct AssetsSearch {
  std::string option;             // --assets; empty when not given
  std::string executableFolder;   // the folder the running executable is in
  std::string installedRelative;  // from that folder to the installed content
  std::string sourceFolder;       // the source tree's assets; empty: none
};

// The folders to look in, in order (lexically normalised, so a message names them plainly).
std::vector<std::string> AssetsFolderCandidates(const AssetsSearch& search);
// The first candidate holding project.json.
std::optional<std::string> FindAssetsFolder(const AssetsSearch& search);
// One line saying that no assets were found and naming every folder looked in.
std::string MissingAssetsMessage(const AssetsSearch& search);

// The search of this executable: SDL's base path and the folders this build was configured with.
AssetsSearch ThisExecutablesAssetsSearch(const std::string& option);
