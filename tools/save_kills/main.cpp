// playhouse_save_kills: the saved preferences survive a process killed at any moment. A child
// process writes the store over and over (a counter and a page of other keys, as a run of the game
// would, only without pause); the parent kills it with SIGKILL after a random few milliseconds,
// then opens the file as the next start of the game would. It must read back whole (never set
// aside as corrupt), and its counter must never go back: what a kill interrupts is lost, what was
// saved before it is not.
//   playhouse_save_kills [--kills N] [--folder DIR] [--seed N]
// Prints the kills, the corrupt files found (0) and the saves the child made in all.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/log/debug_log.h"
#include "platform/prefs/preferences.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCounter = "Saves";
constexpr int kOtherKeys = 40;

[[noreturn]] void WriteForever(const std::string& path) {
  Preferences prefs(path);
  prefs.Load();
  for (int count = prefs.GetInt(kCounter);; ++count) {
    prefs.SetInt(kCounter, count + 1);
    for (int k = 0; k < kOtherKeys; ++k) prefs.SetInt("Key " + std::to_string(k), (count * 31 + k) % 1000);
    prefs.Flush();
  }
}

int Usage() {
  std::fprintf(stderr, "usage: playhouse_save_kills [--kills N] [--folder DIR] [--seed N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int kills = 1000;
  unsigned seed = 1;
  fs::path folder = fs::temp_directory_path() / ("playhouse-save-kills-" + std::to_string(::getpid()));
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    if (arg == "--kills") {
      kills = std::atoi(argv[++i]);
    } else if (arg == "--folder") {
      folder = argv[++i];
    } else if (arg == "--seed") {
      seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else {
      return Usage();
    }
  }
  if (kills <= 0) return Usage();
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::string path = (folder / "prefs.txt").string();
  fs::remove(path, ec);
  Debug::SetVerbose(false);

  std::mt19937 random(seed);
  // Most kills land mid-write: a write takes well under a millisecond, so any moment is one.
  std::uniform_int_distribution<int> delayMicros(200, 8000);
  int corrupt = 0, wentBack = 0, last = 0;
  for (int i = 0; i < kills; ++i) {
    const pid_t child = ::fork();
    if (child < 0) {
      std::perror("fork");
      return 1;
    }
    if (child == 0) WriteForever(path);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    Preferences check(path);
    if (!check.Load()) {
      ++corrupt;
      std::fprintf(stderr, "save_kills: kill %d left a file the game could not read (set aside)\n", i + 1);
      continue;
    }
    const int now = check.GetInt(kCounter);
    if (now < last) {
      ++wentBack;
      std::fprintf(stderr, "save_kills: kill %d: the counter went back from %d to %d\n", i + 1, last, now);
    }
    last = now;
  }
  std::printf("save_kills: %d kills during saves, %d corrupt files, %d saves lost after they were made; %d saves in all\n",
              kills, corrupt, wentBack, last);
  fs::remove_all(folder, ec);
  return corrupt == 0 && wentBack == 0 ? 0 : 1;
}
