#include <cstdio>
#include <string>

#include "app/command_line.h"

int main(int argc, char** argv) {
  std::string error;
  const auto cl = ParseCommandLine(argc, argv, error);
  if (!cl) {
    std::fprintf(stderr, "playhouse: %s\n", error.c_str());
    return 2;
  }
  if (cl->help) {
    std::fputs(HelpText(), stdout);
    return 0;
  }
  return 0;
}
