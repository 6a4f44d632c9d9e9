#pragma once
// Whole-file reads through SDL's RWops, so phone and web builds (which package their assets
// differently) find the same files as the desktop build.

#include <string>

class AssetFile {
 public:
  // The whole file; false when it cannot be opened or read.
  static bool Read(const std::string& path, std::string& out);
  // The file opens for reading.
  static bool Exists(const std::string& path);
};
