#include "platform/prefs/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define PLAYHOUSE_POSIX_FILES 1
#else
#define PLAYHOUSE_POSIX_FILES 0
#endif

namespace {

std::string Reason(const char* step, int err) { return std::string(step) + ": " + std::strerror(err); }

// Something at `path` that is not a regular file (a device, a FIFO, a folder, a link): never
// written through, renamed over or removed, whatever it is.
bool IsSomethingElse(const std::string& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

// Writes and syncs the temporary file; the bytes are on disk when this returns true.
bool WriteSynced(const std::string& tmpPath, std::string_view bytes, std::string& error) {
#if PLAYHOUSE_POSIX_FILES
  // Not through a link, and never blocking on a FIFO someone put at the temporary name.
  const int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
  if (fd >= 0 && !file) ::close(fd);
#else
  std::FILE* file = std::fopen(tmpPath.c_str(), "wb");
#endif
  if (!file) {
    error = Reason("cannot create temporary file", errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (!ok) error = Reason("write failed", errno);
  if (ok && std::fflush(file) != 0) {
    error = Reason("flush failed", errno);
    ok = false;
  }
#if PLAYHOUSE_POSIX_FILES
  if (ok && ::fsync(::fileno(file)) != 0) {
    error = Reason("fsync failed", errno);
    ok = false;
  }
#endif
  if (std::fclose(file) != 0 && ok) {
    error = Reason("close failed", errno);
    ok = false;
  }
  return ok;
}

bool RenameOver(const std::string& from, const std::string& to, std::string& error) {
#if PLAYHOUSE_POSIX_FILES
  if (::rename(from.c_str(), to.c_str()) != 0) {
    error = Reason("rename failed", errno);
    return false;
  }
#else
  // std::filesystem::rename replaces an existing file, where std::rename may refuse.
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) {
    error = "rename failed: " + ec.message();
    return false;
  }
#endif
  return true;
}

// Makes the rename itself durable. Best effort: some file systems refuse to sync a folder, and the
// new file is already in place by then.
void SyncFolderOf(const std::string& path) {
#if PLAYHOUSE_POSIX_FILES
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  (void)path;
#endif
}

}  // namespace

bool AtomicFile::Replace(const std::string& path, std::string_view bytes, std::string& error,
                         bool stopBeforeRename) {
  const std::string tmpPath = TempPath(path);
  for (const std::string* p : {&path, &tmpPath}) {
    if (IsSomethingElse(*p)) {
      error = "'" + *p + "' is not a regular file; left alone";
      return false;
    }
  }
  if (!WriteSynced(tmpPath, bytes, error)) {
    if (!IsSomethingElse(tmpPath)) std::remove(tmpPath.c_str());
    return false;
  }
  if (stopBeforeRename) {
    error = "stopped before rename (test fault)";
    return false;
  }
  if (!RenameOver(tmpPath, path, error)) {
    std::remove(tmpPath.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}
