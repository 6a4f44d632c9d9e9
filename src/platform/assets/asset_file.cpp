#include "platform/assets/asset_file.h"

#include <SDL.h>

bool AssetFile::Read(const std::string& path, std::string& out) {
  out.clear();
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  const Sint64 size = SDL_RWsize(rw);
  bool ok = true;
  if (size > 0) {
    out.resize(static_cast<size_t>(size));
    size_t done = 0;
    while (done < out.size()) {
      const size_t n = SDL_RWread(rw, out.data() + done, 1, out.size() - done);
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
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}
