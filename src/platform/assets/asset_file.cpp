/*
 * Reads whole files, or tests that they open, through SDL. Both first pass the same check of file
 * type and size, made with std::filesystem, so a refused path is never opened. Where that check
 * can't tell what a path is, it raises no objection and SDL's open decides.
 */
#include "platform/assets/asset_file.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

std::string AssetFile::Refusal(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);  // through links: what would be opened
  switch (status.type()) {
    case fs::file_type::regular: {
      const auto size = fs::file_size(path, ec);
      // A file of exactly 256 MiB passes; one byte more is refused.
      if (!ec && size > kLargestFile) return "larger than " + std::to_string(kLargestFile >> 20) + " MiB";
      return {};
    }
    case fs::file_type::not_found:
    case fs::file_type::none:
    case fs::file_type::unknown: return {};
    case fs::file_type::directory: return "a folder, not a file";
    case fs::file_type::fifo: return "a FIFO, not a file";
    case fs::file_type::character:
    case fs::file_type::block: return "a device, not a file";
    default: return "not a regular file";
  }
}

bool AssetFile::Read(const std::string& path, std::string& out) {
  out.clear();
  if (!Refusal(path).empty()) return false;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  const Sint64 size = SDL_RWsize(rw);
  bool ok = true;
  // An empty file has size 0, takes neither branch and counts as read, with `out` empty.
  if (size > 0) {
    out.resize(static_cast<size_t>(size));
    size_t done = 0;
    while (done < out.size()) {
      const size_t n = SDL_RWread(rw, out.data() + done, 1, out.size() - done);
      // SDL gives 0 at the end or on an error, so a file shorter than its reported size fails.
      if (n == 0) break;
      done += n;
    }
    ok = done == out.size();
  } else if (size < 0) {
    // A stream of unknown size (some platform archives): read it in chunks.
    char chunk[4096];
    for (size_t n; (n = SDL_RWread(rw, chunk, 1, sizeof chunk)) > 0;) out.append(chunk, n);
  }
  SDL_RWclose(rw);
  if (!ok) out.clear();
  return ok;
}

bool AssetFile::Exists(const std::string& path) {
  if (!Refusal(path).empty()) return false;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}
