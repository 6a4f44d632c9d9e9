#pragma once
// Replaces a whole file so that a crash at any moment leaves either the old or the new bytes on disk,
// never a torn file: write "<path>.tmp", flush it to disk, rename it over the old file, flush the folder.

#include <string>
#include <string_view>

class AtomicFile {
 public:
  static std::string TempPath(const std::string& path) { return path + ".tmp"; }

  // False with a reason in `error` (the temporary file is then removed). stopBeforeRename is the crash
  // seam for tests: the temporary file is written and synced, then the call returns false untouched.
  static bool Replace(const std::string& path, std::string_view bytes, std::string& error,
                      bool stopBeforeRename = false);
};
