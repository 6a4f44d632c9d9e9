#pragma once
// Runs a shell command as a person at a terminal would, for the tests of the executable: its exit
// status and everything it printed.

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct Outcome {
  int status = -1;     // the exit status; -1 when it could not run or did not exit
  std::string output;  // standard output and standard error together
};

inline Outcome RunCommand(const std::string& command) {
  Outcome run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}
