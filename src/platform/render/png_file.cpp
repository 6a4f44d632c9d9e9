/*
 * Refuses a null surface or an empty path, makes the parent folders, then has SDL_image write the
 * file; every failure goes out through Fail with its message.
 */
#include "platform/render/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

namespace {
bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}
}  // namespace

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string* error) {
  if (!surface) return Fail(error, "cannot write " + path + ": there is no image to write");
  if (path.empty()) return Fail(error, "cannot write a PNG: the file name is empty");

  const std::filesystem::path file(path);
  const std::filesystem::path folder = file.parent_path();
  // A bare name such as shot.png has an empty parent, so there is no folder to make.
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Fail(error, "cannot create folder " + folder.string() + " for " + path + ": " + ec.message());
  }
  // With an error code this check does not throw: an unreadable state counts as no folder.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec))
    return Fail(error, "cannot write " + path + ": it is a folder");

  if (IMG_SavePNG(surface, path.c_str()) != 0)
    return Fail(error, "cannot write " + path + ": " + IMG_GetError());
  return true;
}
