#include "platform/prefs/preferences.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/log/debug_log.h"
#include "platform/prefs/atomic_file.h"

namespace {

enum class ReadOutcome { Ok, Missing, Failed };

// Reads a file known to be regular, refusing it if it turns out otherwise by the time it is open
// (swapped meanwhile) or is larger than `largest`. Never blocks on a FIFO.
ReadOutcome ReadRegularFile(const std::string& path, std::size_t largest, std::string& bytes, std::string& error) {
  bytes.clear();
#if defined(__unix__) || defined(__APPLE__)
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    error = std::string("cannot open: ") + std::strerror(errno);
    return ReadOutcome::Failed;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = "not a regular file";
    return ReadOutcome::Failed;
  }
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    ::close(fd);
    error = std::string("cannot open: ") + std::strerror(errno);
    return ReadOutcome::Failed;
  }
#else
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    error = std::string("cannot open: ") + std::strerror(errno);
    return ReadOutcome::Failed;
  }
#endif
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    bytes.append(chunk, got);
    if (bytes.size() > largest) break;
  }
  const bool failed = std::ferror(file) != 0;
  if (failed) error = std::string("cannot read: ") + std::strerror(errno);
  std::fclose(file);
  if (!failed && bytes.size() > largest) {
    error = "larger than " + std::to_string(largest) + " bytes";
    return ReadOutcome::Failed;
  }
  return failed ? ReadOutcome::Failed : ReadOutcome::Ok;
}

std::string KindOf(const std::filesystem::file_status& status) {
  namespace fs = std::filesystem;
  switch (status.type()) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::not_found: return "a link that leads nowhere";
    default: return "not a regular file";
  }
}

}  // namespace

Preferences::Preferences(std::string filePath) : m_path(std::move(filePath)), m_filePath(m_path) {}

bool Preferences::Load() {
  if (m_path.empty()) return true;
  m_values.clear();
  m_dirty = false;
  m_refused = false;
  m_filePath = m_path;

  // Only a regular file (or none) is ours: anything else at the path (a folder, a device, a FIFO,
  // a link to one) is reported and left alone, and the store lives in memory only.
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status own = fs::symlink_status(m_path, ec);
  if (fs::is_symlink(own)) {
    // A link to a regular file is followed, and the file it leads to is the one read and replaced,
    // so the link stays.
    const fs::file_status target = fs::status(m_path, ec);
    if (!fs::is_regular_file(target)) return Refuse("is " + KindOf(target));
    m_filePath = fs::canonical(m_path, ec).string();
    if (ec) return Refuse("is a link that cannot be followed");
  } else if (fs::exists(own) && !fs::is_regular_file(own)) {
    return Refuse("is " + KindOf(own));
  }

  // A leftover from a Flush cut short: the real file still holds the last complete write. Only a
  // regular file is removed.
  const std::string tmp = AtomicFile::TempPath(m_filePath);
  if (fs::is_regular_file(fs::symlink_status(tmp, ec))) fs::remove(tmp, ec);

  std::string bytes;
  std::string error;
  switch (ReadRegularFile(m_filePath, kLargestFile, bytes, error)) {
    case ReadOutcome::Missing: return true;
    case ReadOutcome::Failed:
      // Too large to be ours, or swapped for something else: not moved, not replaced.
      if (bytes.size() > kLargestFile || error == "not a regular file") return Refuse(error);
      RejectFile(error);
      return false;
    case ReadOutcome::Ok: break;
  }
  PrefsFileFormat::ParseError parseError;
  if (!PrefsFileFormat::Parse(bytes, m_values, parseError)) {
    RejectFile("line " + std::to_string(parseError.line) + ": " + parseError.what);
    return false;
  }
  return true;
}

bool Preferences::Refuse(const std::string& problem) {
  m_values.clear();
  m_refused = true;
  Debug::LogError("Preferences: '" + m_path + "' " + problem +
                  ", not a preferences file; left alone, playing with defaults kept in memory only");
  return false;
}

void Preferences::RejectFile(const std::string& problem) {
  m_values.clear();
  const std::string aside = KeepAside();
  std::string message = "Preferences: unusable file '" + m_path + "' (" + problem + "); ";
  message += aside.empty() ? "could not move it aside; " : "kept it as '" + aside + "'; ";
  message += "starting from defaults";
  Debug::LogError(message);
}

std::string Preferences::KeepAside() const {
  for (int n = 1; n < 10000; ++n) {
    const std::string candidate = m_filePath + ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) continue;
    std::filesystem::rename(m_filePath, candidate, ec);
    return ec ? std::string() : candidate;
  }
  return {};
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const auto found = m_values.find(key);
  return found == m_values.end() ? defaultValue : found->second;
}

void Preferences::SetInt(std::string_view key, int value) {
  const auto found = m_values.find(key);
  if (found == m_values.end()) {
    m_values.emplace(std::string(key), value);
    m_dirty = true;
  } else if (found->second != value) {
    found->second = value;
    m_dirty = true;
  }
}

bool Preferences::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void Preferences::DeleteKey(std::string_view key) {
  const auto found = m_values.find(key);
  if (found == m_values.end()) return;
  m_values.erase(found);
  m_dirty = true;
}

void Preferences::DeleteAll() {
  if (m_values.empty()) return;
  m_values.clear();
  m_dirty = true;
}

bool Preferences::Flush() {
  if (!m_dirty) return true;
  if (m_path.empty()) {
    m_dirty = false;
    return true;
  }
  const bool stopBeforeRename = m_fault == FlushFault::StopBeforeRename;
  m_fault = FlushFault::None;

  // What was refused at Load is never written over; the values live on in memory.
  if (m_refused) return false;
  std::string error;
  if (!AtomicFile::Replace(m_filePath, PrefsFileFormat::Write(m_values), error, stopBeforeRename)) {
    // A killed process logs nothing; the seam behaves the same.
    if (!stopBeforeRename && !m_flushFailureLogged) {
      Debug::LogError("Preferences: could not save '" + m_path + "': " + error +
                      "; the game goes on with them kept in memory, the saved file as it was");
      m_flushFailureLogged = true;
    }
    return false;
  }
  m_dirty = false;
  m_flushFailureLogged = false;
  return true;
}

std::string Preferences::DefaultPath() {
  char* folder = SDL_GetPrefPath("Playhouse", "playhouse");
  if (!folder) return {};
  std::string path = std::string(folder) + "prefs.txt";
  SDL_free(folder);
  return path;
}
