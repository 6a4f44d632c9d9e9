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
  std::string error;
  if (!Debug::OpenLogFile(path, kGameLogBytes, &error)) Debug::LogWarning(error + "; logging without it");
}
