#include "app/game_log.h"

#include <filesystem>

#include "platform/log/debug_log.h"
#include "platform/prefs/preferences.h"

std::string GameLogPath(const CommandLine& options) {
  const std::string prefs = options.prefs.empty() ? Preferences::DefaultPath() : options.prefs;
  if (prefs.empty()) return {};
  return (std::filesystem::path(prefs).parent_path() / "playhouse.log").string();
}

void StartGameLog(const CommandLine& options) {
  Debug::SetVerbose(options.verbose);
  const std::string path = GameLogPath(options);
  if (path.empty()) {
    Debug::LogWarning("No folder for the log file (the user's data folder is unknown); logging to standard error only");
    return;
  }
  // Preferences "in" a device, a FIFO or a socket are refused and live in memory; the folder that
  // holds such a thing (/dev for --prefs /dev/null) is no data folder of ours to write a log into.
  // (A folder named as the preferences sits in an ordinary one, which keeps the log.)
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status prefs = fs::status(options.prefs, ec);
  if (!options.prefs.empty() && (fs::is_character_file(prefs) || fs::is_block_file(prefs) || fs::is_fifo(prefs) ||
                                 fs::is_socket(prefs))) {
    Debug::LogWarning("No log file: the preferences path '" + options.prefs +
                      "' is a device, a FIFO or a socket, so its folder is not ours; logging to standard error only");
    return;
  }
  std::string error;
  if (!Debug::OpenLogFile(path, kGameLogBytes, &error)) Debug::LogWarning(error + "; logging without it");
}
