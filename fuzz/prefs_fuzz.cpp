// The preferences file, read as the game reads it at start-up, then written back and read again.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz_files.h"
#include "platform/prefs/preferences.h"
#include "platform/prefs/prefs_file_format.h"

namespace {

std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  g_folder = fuzz::ScratchFolder() + "/prefs";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // The format alone: whatever it accepts, it writes back to text that reads as the same store.
  PrefsMap values;
  PrefsFileFormat::ParseError parseError;
  const bool parsed = PrefsFileFormat::Parse(text, values, parseError);
  if (!parsed && (parseError.what.empty() || parseError.line <= 0))
    fuzz::Fail("a preferences file was refused without a line and a reason");
  if (parsed) {
    PrefsMap again;
    if (!PrefsFileFormat::Parse(PrefsFileFormat::Write(values), again, parseError) || again != values)
      fuzz::Fail("a preferences file does not read back as it was written");
  }

  // The file as the game opens it: a refused file is set aside, an accepted one survives a flush.
  std::error_code ec;
  std::filesystem::remove_all(g_folder, ec);
  std::filesystem::create_directories(g_folder, ec);
  const std::string path = g_folder + "/prefs.txt";
  fuzz::WriteFile(path, text);
  Preferences prefs(path);
  const bool loaded = prefs.Load();
  if (loaded != parsed) fuzz::Fail("the store and the format disagree about a file");
  if (loaded) {
    for (const auto& [key, value] : values)
      if (!prefs.HasKey(key) || prefs.GetInt(key) != value) fuzz::Fail("a loaded key does not read its value", key);
    prefs.SetInt("fuzz.touched", 1);
    if (!prefs.Flush()) fuzz::Fail("an accepted store cannot be written back");
    Preferences reread(path);
    if (!reread.Load() || reread.GetInt("fuzz.touched") != 1) fuzz::Fail("a flushed store does not read back");
  }
  return 0;
}
