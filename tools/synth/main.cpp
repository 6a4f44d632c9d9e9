// playhouse_synth_tool RECIPE OUT.wav   renders one recipe
// playhouse_synth_tool --all DIR        renders every DIR/*.synth next to itself as .wav
// Every recipe is parsed before anything is written, so a bad line leaves all files untouched.

#include "synth/recipe_parser.h"
#include "synth/synth_voice.h"
#include "synth/wav_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps a parsed recipe beside its output path, so the write loop needs nothing from the text
// again.
struct Job {
  std::string recipePath;
  std::string wavPath;
  synth::Recipe recipe;
};

// An empty file still returns true with empty text, and ParseRecipe then reports the missing
// voice. Binary mode keeps carriage returns, which the parser's word splitting drops as white
// space.
bool ReadText(const std::string& path, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream text;
  text << file.rdbuf();
  out = text.str();
  return true;
}

// Returns 2 so that scripts can tell a wrong command line from a failed run, which returns 1.
int Usage() {
  std::cerr << "usage: playhouse_synth_tool RECIPE OUT.wav\n"
               "       playhouse_synth_tool --all DIR\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  std::vector<std::pair<std::string, std::string>> paths;
  const std::string first = argv[1];
  if (first == "--all") {
    std::error_code ec;
    // If the folder cannot be opened, the iterator starts at its end, the loop body never runs and
    // ec holds the reason. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(argv[2], ec)) {
      if (entry.is_regular_file() && entry.path().extension() == ".synth") {
        std::filesystem::path wav = entry.path();
        wav.replace_extension(".wav");
        paths.emplace_back(entry.path().string(), wav.string());
      }
    }
    if (ec) {
      std::cerr << argv[2] << ": cannot list folder: " << ec.message() << "\n";
      return 1;
    }
    // Directory order is unspecified; sorting makes the order of messages and writes repeatable.
    std::sort(paths.begin(), paths.end());
    if (paths.empty()) {
      std::cerr << argv[2] << ": no .synth recipes found\n";
      return 1;
    }
  } else {
    paths.emplace_back(first, argv[2]);
  }

  std::vector<Job> jobs;
  bool failed = false;
  for (const auto& [recipePath, wavPath] : paths) {
    std::string text;
    if (!ReadText(recipePath, text)) {
      std::cerr << recipePath << ": cannot read\n";
      // Carries on after a bad recipe so that one run reports the first error of each file.
      failed = true;
      continue;
    }
    synth::ParseResult parsed = synth::ParseRecipe(text, recipePath);
    if (!parsed.ok) {
      std::cerr << parsed.error << "\n";
      failed = true;
      continue;
    }
    jobs.push_back({recipePath, wavPath, std::move(parsed.recipe)});
  }
  if (failed) return 1;

  for (const Job& job : jobs) {
    std::vector<std::int16_t> samples = synth::RenderRecipe(job.recipe);
    if (!synth::WriteBytes(job.wavPath, synth::EncodeWav(samples, job.recipe.rate))) {
      std::cerr << job.wavPath << ": cannot write\n";
      // Stops at the first failed write; clips written earlier in this loop stay on disk.
      return 1;
    }
    std::cout << job.wavPath << ": " << samples.size() << " samples at " << job.recipe.rate << " Hz\n";
  }
  return 0;
}
