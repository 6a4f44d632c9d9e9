#pragma once
// Whole-file reads through SDL's RWops, so phone and web builds (which package their assets
// differently) find the same files as the desktop build.

#include <string>

class AssetFile {
 public:
  // The whole file; false when it cannot be opened or read, or is refused (see Refusal).
  static bool Read(const std::string& path, std::string& out);
  // The file opens for reading and is not refused.
  static bool Exists(const std::string& path);
  // Why a path on the file system is not read: a FIFO (opening it waits forever), a device (it
  // may never end), a folder, or a file larger than kLargestFile. Empty when it may be read, and
  // for a path the file system does not know (a phone's packaged assets are SDL's to find).
  static std::string Refusal(const std::string& path);

  static constexpr unsigned long long kLargestFile = 256ull << 20;
};
