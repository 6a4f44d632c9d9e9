#pragma once
// The game's debug log: quiet by default. Every line goes to "playhouse.log" in the folder of the
// preferences (the user's data folder, or the folder of --prefs FILE, so a run on other
// preferences, a test's or a second profile's, keeps its log with them and never writes into the
// player's); standard error gets warnings and errors, and the info lines too with --verbose.

#include <cstddef>
#include <string>

#include "app/command_line.h"

// Each of the two files (this run's and the last one's, "playhouse.log.1") stays under about this.
constexpr std::size_t kGameLogBytes = 256 * 1024;

std::string GameLogPath(const CommandLine& options);

// Sets the log's verbosity and opens its file; a file that cannot be written, or --prefs naming a
// device, a FIFO or a socket, is a warning, and the game goes on without a log file.
void StartGameLog(const CommandLine& options);
